#include "persistence/save_load.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/aside_copies.h"
#include "engine/atomic_file.h"
#include "engine/data_lock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/run_objects.h"
#include "engine/small_file.h"
#include "persistence/sha256.h"

namespace {
using Json = nlohmann::ordered_json;
// A save is a few hundred bytes of one flat object: anything far beyond that is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr int kMaxDepth = 8;

constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
// Health, power and prices grow by boosts; these ceilings are far beyond any
// real game and leave the duel's sums and the boosts' steps room within 32 bits.
constexpr std::int32_t kMaxGrowth = 1'000'000'000;
constexpr std::int32_t kMaxLevel = 1'000'000;

// The integer members of the file in their order, with the field each fills
// and the range the game's own arithmetic keeps it in.
struct Member {
  const char* name;
  std::int32_t SaveData::*field;
  std::int32_t lo, hi;
};
constexpr Member kMembers[] = {
    {"Level", &SaveData::Level, 1, kMaxLevel},
    // A lost duel whose last blow overshoots pays less than nothing, so the
    // game itself may save a debt; every change of the balance is kept within 32 bits.
    {"Coins", &SaveData::Coins, kMinInt, kMaxInt},
    {"PlayerHealth", &SaveData::PlayerHealth, 1, kMaxGrowth},
    {"PlayerPower", &SaveData::PlayerPower, 1, kMaxGrowth},
    // Nothing reads these two: they stay as the file has them.
    {"EnemyHealth", &SaveData::EnemyHealth, kMinInt, kMaxInt},
    {"EnemyPower", &SaveData::EnemyPower, kMinInt, kMaxInt},
    {"PowerPrice", &SaveData::PowerPrice, 50, kMaxGrowth},
    {"HealthPrice", &SaveData::HealthPrice, 50, kMaxGrowth},
};

// Set for the rest of a load's run when the save file must stay as it is
// (it could not be read, or not be put aside): the game plays from memory.
struct SavingSuspended {
  bool on = false;
};
bool& savingSuspended(engine::Engine& e) { return e.runObjects().get<SavingSuspended>().on; }

}  // namespace

std::string Velk_SaveLoad::GetSavePath() { return engine::Paths::dataFile(fileName()); }

std::string Velk_SaveLoad::serialize(const SaveData& r) {
  Json j = Json::object();
  for (const Member& m : kMembers) j[m.name] = r.*m.field;
  j["hashOfSaveData"] = r.hashOfSaveData;
  return j.dump(4);
}

bool Velk_SaveLoad::parse(const std::string& text, SaveData& out, std::string& why) {
  const nlohmann::json j = engine::parseSmallJson(text, kMaxFileBytes, kMaxDepth, why);
  if (j.is_discarded()) return false;
  if (!j.is_object()) {
    why = "the file does not hold a JSON object";
    return false;
  }
  SaveData r = out;
  for (const Member& m : kMembers) {
    auto it = j.find(m.name);
    if (it == j.end()) continue;
    const bool fits = (it->is_number_integer() && !it->is_number_unsigned() && it->get<std::int64_t>() >= kMinInt &&
                       it->get<std::int64_t>() <= kMaxInt) ||
                      (it->is_number_unsigned() && it->get<std::uint64_t>() <= static_cast<std::uint64_t>(kMaxInt));
    if (!fits) {
      why = std::string("\"") + m.name + "\" is not a 32-bit whole number";
      return false;
    }
    r.*m.field = static_cast<std::int32_t>(it->get<std::int64_t>());
  }
  if (auto it = j.find("hashOfSaveData"); it != j.end()) {
    if (!it->is_string()) {
      why = "\"hashOfSaveData\" is not a string";
      return false;
    }
    r.hashOfSaveData = it->get<std::string>();
  }
  out = r;
  return true;
}

SaveData Velk_SaveLoad::SaveObjectCreator() {
  const SaveData& r = SaveData::Current();
  return SaveData(r.Level, r.Coins, r.PlayerHealth, r.PlayerPower, r.EnemyHealth, r.EnemyPower, r.HealthPrice,
                  r.PowerPrice);
}

std::string Velk_SaveLoad::SaveObjectJSON() { return serialize(SaveObjectCreator()); }

std::string Velk_SaveLoad::HashGenerator(const std::string& saveContent) { return persistence::sha256Hex(saveContent); }

bool Velk_SaveLoad::writeRecord(engine::Engine& e) {
  // Both were reported when they began: this run keeps the progress in memory.
  if (savingSuspended(e) || !engine::DataLock::mayWrite()) return false;
  const std::string path = GetSavePath();
  std::string why;
  if (!engine::Paths::ensureDataDir())
    why = "cannot create the folder " + engine::Paths::dataDir();
  else if (engine::writeFileAtomically(path, serialize(SaveData::Current()), &why))
    return true;
  engine::Log::warning("Cannot save the progress to " + path + " (" + why +
                       "); the game goes on with the progress in memory");
  return false;
}

void Velk_SaveLoad::SaveProgress(engine::Engine& e) { (void)saveNow(e); }

bool Velk_SaveLoad::saveNow(engine::Engine& e) {
  SaveData::Current().hashOfSaveData = HashGenerator(SaveObjectJSON());
  return writeRecord(e);
}

void Velk_SaveLoad::DeleteProgress() {
  if (!engine::DataLock::mayWrite()) return;  // the other copy's progress is not ours to delete
  // A linked save is deleted where it points, so the next save goes there again.
  const std::string path = engine::followLinks(GetSavePath());
  std::error_code ec;
  if (!std::filesystem::remove(path, ec) && ec && ec != std::errc::no_such_file_or_directory)
    engine::Log::warning("Cannot delete the save file " + path + " (" + ec.message() + ")");
}

bool Velk_SaveLoad::keepAside(engine::Engine& e, const std::string& path) {
  std::string why;
  const std::string aside = engine::moveAside(path, why);
  if (!aside.empty()) {
    engine::Log::info("The old save file is kept as " + aside);
    return true;
  }
  // Writing the new game over it would lose the old bytes for good.
  savingSuspended(e) = true;
  engine::Log::warning("The save file " + path + " cannot be kept aside (" + why +
                       "); the game goes on without saving, so that the file stays as it is");
  return false;
}

void Velk_SaveLoad::resetProgress(engine::Engine& e, const std::string& path) {
  SaveData::Instance = std::make_unique<SaveData>();
  // The file's bytes are kept, never deleted: storage can flip a digit too.
  if (engine::DataLock::mayWrite() && keepAside(e, path)) SaveProgress(e);
  engine::Log::warning("Save file modification detected, Resetting your progress !");
}

void Velk_SaveLoad::keepWithinRange(SaveData& r) {
  for (const Member& m : kMembers) {
    std::int32_t& v = r.*m.field;
    if (v >= m.lo && v <= m.hi) continue;
    const std::int32_t played = v < m.lo ? m.lo : m.hi;
    engine::Log::warning(std::string("The saved ") + m.name + " " + std::to_string(v) +
                         " is outside the game's range (" + std::to_string(m.lo) + " to " + std::to_string(m.hi) +
                         "); it is played as " + std::to_string(played));
    v = played;
  }
}

void Velk_SaveLoad::LoadProgress(engine::Engine& e) {
  const std::string path = GetSavePath();
  SaveData::Current();  // the file is read into a record
  savingSuspended(e) = false;
  // Only a copy that holds the folder knows that nobody is in the middle of a save.
  if (engine::DataLock::held()) engine::removeStaleTemporaries(path);

  std::string text, why;
  const engine::ReadResult read = engine::readSmallFile(path, kMaxFileBytes, text, why);
  if (read == engine::ReadResult::Missing) {
    // A folder that cannot be written has had its warning: the new game lives in memory only.
    if (saveNow(e)) engine::Log::info("New Game Creation Successful --> " + path);
    return;
  }
  if (read == engine::ReadResult::Unreadable) {
    // Perhaps only for now: the file is left for a later start to read.
    savingSuspended(e) = true;
    engine::Log::warning("The save file " + path + " cannot be read (" + why +
                         "); the game starts from a new game and does not save, so that the file stays as it is");
    return;
  }

  SaveData loaded = *SaveData::Instance;
  if (read == engine::ReadResult::Refused || !parse(text, loaded, why)) {
    engine::Log::warning("The save file " + path + " cannot be read as progress (" + why + ")");
    resetProgress(e, path);
  } else {
    *SaveData::Instance = loaded;
    if (HashGenerator(SaveObjectJSON()) != SaveData::Instance->hashOfSaveData)
      resetProgress(e, path);
    else
      keepWithinRange(*SaveData::Instance);
  }
  engine::Log::info("Game Load Successful --> " + path);
}
