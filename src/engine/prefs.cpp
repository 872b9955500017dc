/*
 * Keeps integer preferences in memory, read from a JSON file on first access and written back as a
 * whole after a change. The key accessors go through loaded(), which reads again when the data
 * folder differs or reload() was called; persist() uses the state that loaded() left, so it must
 * come second. Failures are logged, not returned, and the values then live on in memory only.
 */
#include "engine/prefs.h"

#include <limits>

#include "engine/aside_copies.h"
#include "engine/atomic_file.h"
#include "engine/data_lock.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/small_file.h"

namespace engine {
namespace {
// A handful of integers: a file far larger or deeper is not a preferences file.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr int kMaxDepth = 8;

struct PrefsState {
  bool loaded = false;
  bool frozen = false;  // the file could not be read: it is left as it is for this run
  // Folder the values were read from; loaded() starts over when Paths::dataDir() no longer matches
  // it.
  std::string dir;
  std::map<std::string, int> values;
};
PrefsState& st() {
  static PrefsState s;
  return s;
}

std::string filePath() { return Paths::dataFile(Prefs::fileName()); }

PrefsState& loaded() {
  auto& s = st();
  if (s.loaded && s.dir == Paths::dataDir()) return s;
  s = PrefsState{};
  // Set before reading, so a missing or damaged file is not tried again on each access.
  s.loaded = true;
  s.dir = Paths::dataDir();
  const std::string path = filePath();
  if (DataLock::held()) removeStaleTemporaries(path);
  std::string text, why;
  switch (readSmallFile(path, kMaxFileBytes, text, why)) {
    case ReadResult::Missing: return s;
    case ReadResult::Unreadable:
      s.frozen = true;
      Log::warning("Preferences file cannot be read (" + why + "): " + path +
                   "; the preferences of this run are not saved, so that it stays as it is");
      return s;
    case ReadResult::Read:
      // parse() fills the map only once the text has proved to be an object, so a failure leaves
      // it empty and goes on to the damaged-file handling below.
      if (Prefs::parse(text, s.values, why)) return s;
      break;
    case ReadResult::Refused: break;
  }
  Log::warning("Preferences file is damaged and was ignored: " + path + " (" + why + ")");
  // Without the right to write, the damaged file stays where it is, and persist() stops at the
  // same check.
  if (!DataLock::mayWrite()) return s;
  const std::string aside = moveAside(path, why);
  if (aside.empty()) {
    s.frozen = true;  // writing over it would lose it
    Log::warning("Preferences file cannot be kept aside (" + why + "); the preferences of this run are not saved");
  } else {
    Log::info("The damaged preferences file is kept as " + aside);
  }
  return s;
}

// Rebuilds the file from the map alone, so entries that parse() skipped are gone after the next
// save.
void persist() {
  auto& s = st();
  if (s.frozen || !DataLock::mayWrite()) return;  // reported when it began
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : s.values) j[k] = v;
  std::string why;
  if (!Paths::ensureDataDir())
    why = "cannot create the folder " + Paths::dataDir();
  else if (writeFileAtomically(filePath(), j.dump(2), &why))
    return;
  Log::warning("Preferences could not be saved (" + why + "); they last until the game closes");
}
}  // namespace

bool Prefs::parse(const std::string& text, std::map<std::string, int>& values, std::string& why) {
  const nlohmann::json j = parseSmallJson(text, kMaxFileBytes, kMaxDepth, why);
  if (j.is_discarded()) return false;
  if (!j.is_object()) {
    why = "it does not hold a JSON object";
    return false;
  }
  // Unsigned and signed values are tested apart to keep the comparisons from wrapping. 3000000000
  // fails the first test and is barred from the second; -5 passes the second. An entry that fits
  // neither, such as 1.5 or a string, is skipped without failing the parse.
  for (auto& [k, v] : j.items()) {
    // Only whole numbers that an int carries: anything else was never written by the game.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      values[k] = static_cast<int>(v.get<std::uint64_t>());
    else if (v.is_number_integer() && !v.is_number_unsigned() &&
             v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
             v.get<std::int64_t>() <= std::numeric_limits<int>::max())
      values[k] = static_cast<int>(v.get<std::int64_t>());
  }
  return true;
}

int Prefs::getInt(const std::string& key, int fallback) {
  auto& s = loaded();
  auto it = s.values.find(key);
  return it == s.values.end() ? fallback : it->second;
}

void Prefs::setInt(const std::string& key, int value) {
  loaded().values[key] = value;
  persist();
}

bool Prefs::hasKey(const std::string& key) { return loaded().values.count(key) > 0; }

void Prefs::deleteKey(const std::string& key) {
  // An unknown key changes nothing and causes no write.
  if (loaded().values.erase(key)) persist();
}

// The old values stay until the next loaded() replaces the whole state, which also lifts a freeze.
void Prefs::reload() { st().loaded = false; }

}  // namespace engine
