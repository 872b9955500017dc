/*
 * Keeps one map of level number to stars in memory and mirrors it to a small JSON file. Lookups,
 * awards and clearing go through loaded(), which fills the map once. Changes are made in the map
 * first, then save() rewrites the whole file, so a failed write loses nothing during the run and
 * the next successful one catches up. How the first read ends decides whether saving stays
 * possible.
 */
#include "persistence/level_stars.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/aside_copies.h"
#include "engine/atomic_file.h"
#include "engine/data_lock.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/small_file.h"
#include "engine/static_state.h"

namespace {
// A star per level of a few hundred levels is a few kilobytes.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr int kMaxDepth = 4;

// The stars of this run, read from the file on first use.
std::optional<std::map<int, int>> stars;
// The file could not be read now (perhaps only for now): it is left alone.
bool writingSuspended = false;
// Both go together: an empty optional makes the next loaded() read the file again, and that read
// decides afresh about writing.
const engine::StaticState::Reset kClassState([] {
  stars.reset();
  writingSuspended = false;
});

std::string path() { return engine::Paths::dataFile(LevelStars::fileName()); }

// The whole key must be a number from 1 up: "12" gives 12, while "12a", "0" and "" are refused.
// The error test comes first, so front() is not reached on an empty key.
std::optional<int> levelNumber(const std::string& key) {
  int n = 0;
  const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  if (ec != std::errc() || end != key.data() + key.size() || n < 1 || key.front() == '+') return std::nullopt;
  return n;
}

void keepAside(const std::string& file) {
  std::string why;
  const std::string aside = engine::moveAside(file, why);
  if (!aside.empty()) {
    engine::Log::info("The old stars file is kept as " + aside);
    return;
  }
  writingSuspended = true;
  engine::Log::warning("The stars file " + file + " cannot be kept aside (" + why +
                       "); the stars of this run are not saved, so that the file stays as it is");
}
}  // namespace

// The map runs in numeric order and ordered_json keeps it, so level 2 stands before level 10.
std::string LevelStars::serialize(const std::map<int, int>& s) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [level, n] : s) j[std::to_string(level)] = n;
  return j.dump(4);
}

bool LevelStars::parse(const std::string& text, std::map<int, int>& out, std::string& why) {
  const nlohmann::json j = engine::parseSmallJson(text, kMaxFileBytes, kMaxDepth, why);
  if (j.is_discarded()) return false;
  if (!j.is_object()) {
    why = "the file does not hold a JSON object";
    return false;
  }
  // Filled apart from out, so a bad entry halfway leaves the caller's map untouched; loaded()
  // relies on this to start from none.
  std::map<int, int> read;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::optional<int> level = levelNumber(it.key());
    if (!level) {
      why = "\"" + it.key() + "\" is not a level number";
      return false;
    }
    if (!it->is_number_integer() || it->get<std::int64_t>() < 1 || it->get<std::int64_t>() > kMaxStars) {
      why = "the stars of level " + it.key() + " are not a whole number from 1 to 3";
      return false;
    }
    read[*level] = it->get<int>();
  }
  out = std::move(read);
  return true;
}

std::map<int, int>& LevelStars::loaded() {
  if (stars) return *stars;
  // Set before reading, so every outcome below has a map to return and the file is tried only
  // once.
  stars.emplace();
  const std::string file = path();
  std::string text, why;
  switch (engine::readSmallFile(file, kMaxFileBytes, text, why)) {
    case engine::ReadResult::Missing: return *stars;
    case engine::ReadResult::Unreadable:
      writingSuspended = true;
      engine::Log::warning("The stars file " + file + " cannot be read (" + why +
                           "); the stars of this run are not saved, so that the file stays as it is");
      return *stars;
    case engine::ReadResult::Refused: break;
    case engine::ReadResult::Read:
      if (parse(text, *stars, why)) return *stars;
      break;
  }
  engine::Log::warning("The stars file " + file + " cannot be read as stars (" + why + "); the stars start again");
  if (engine::DataLock::mayWrite()) keepAside(file);
  return *stars;
}

void LevelStars::save() {
  if (writingSuspended || !engine::DataLock::mayWrite()) return;
  const std::string file = path();
  std::string why;
  if (!engine::Paths::ensureDataDir())
    why = "cannot create the folder " + engine::Paths::dataDir();
  else if (engine::writeFileAtomically(file, serialize(loaded()), &why))
    return;
  engine::Log::warning("Cannot save the stars to " + file + " (" + why + "); they are kept for this run");
}

// Uses find, since operator[] would add a 0 entry that parse() refuses once saved.
int LevelStars::of(int level) {
  const auto& s = loaded();
  const auto it = s.find(level);
  return it == s.end() ? 0 : it->second;
}

const std::map<int, int>& LevelStars::all() { return loaded(); }

int LevelStars::award(int level, int n) {
  if (level < 1) return 0;
  n = std::clamp(n, 1, kMaxStars);
  // A new level starts at 0 here, and n is at least 1, so no 0 stays behind. With a best of 2, an
  // award of 1 returns 2 without writing.
  int& best = loaded()[level];
  if (n <= best) return best;
  best = n;
  save();
  return best;
}

void LevelStars::clear() {
  if (loaded().empty()) return;
  loaded().clear();
  save();
}
