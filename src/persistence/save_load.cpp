#include "persistence/save_load.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/atomic_file.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "persistence/sha256.h"

namespace {
using Json = nlohmann::ordered_json;
constexpr const char* kFileName = "SavedGame.json";
constexpr const char* kAsideSuffix = ".bad";

// The integer members of the file in their order, with the field each fills.
struct Member {
  const char* name;
  std::int32_t SaveData::*field;
};
constexpr Member kMembers[] = {
    {"Level", &SaveData::Level},           {"Coins", &SaveData::Coins},
    {"PlayerHealth", &SaveData::PlayerHealth}, {"PlayerPower", &SaveData::PlayerPower},
    {"EnemyHealth", &SaveData::EnemyHealth}, {"EnemyPower", &SaveData::EnemyPower},
    {"PowerPrice", &SaveData::PowerPrice}, {"HealthPrice", &SaveData::HealthPrice},
};

SaveData& record() {
  if (!SaveData::Instance) {
    // Every scene makes the record before its first load; a caller that did not
    // still gets a new game rather than a crash.
    engine::Log::error("The progress record was used before it was created; starting from a new game");
    SaveData::Instance = std::make_unique<SaveData>();
  }
  return *SaveData::Instance;
}
}  // namespace

std::string Velk_SaveLoad::GetSavePath() { return engine::Paths::dataFile(kFileName); }

std::string Velk_SaveLoad::serialize(const SaveData& r) {
  Json j = Json::object();
  for (const Member& m : kMembers) j[m.name] = r.*m.field;
  j["hashOfSaveData"] = r.hashOfSaveData;
  return j.dump(4);
}

bool Velk_SaveLoad::parse(const std::string& text, SaveData& out, std::string& why) {
  const Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    why = text.empty() ? "the file is empty" : "the file is not valid JSON";
    return false;
  }
  if (!j.is_object()) {
    why = "the file does not hold a JSON object";
    return false;
  }
  SaveData r = out;
  for (const Member& m : kMembers) {
    auto it = j.find(m.name);
    if (it == j.end()) continue;
    const bool fits = (it->is_number_integer() && !it->is_number_unsigned() &&
                       it->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                       it->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) ||
                      (it->is_number_unsigned() &&
                       it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()));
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
  const SaveData& r = record();
  return SaveData(r.Level, r.Coins, r.PlayerHealth, r.PlayerPower, r.EnemyHealth, r.EnemyPower, r.HealthPrice,
                  r.PowerPrice);
}

std::string Velk_SaveLoad::SaveObjectJSON() { return serialize(SaveObjectCreator()); }

std::string Velk_SaveLoad::HashGenerator(const std::string& saveContent) {
  return persistence::sha256Hex(saveContent);
}

bool Velk_SaveLoad::writeRecord() {
  const std::string path = GetSavePath();
  std::string why;
  if (!engine::Paths::ensureDataDir())
    why = "cannot create the folder " + engine::Paths::dataDir();
  else if (engine::writeFileAtomically(path, serialize(record()), &why))
    return true;
  engine::Log::warning("Cannot save the progress to " + path + " (" + why +
                       "); the game goes on with the progress in memory");
  return false;
}

void Velk_SaveLoad::SaveProgress() { (void)saveNow(); }

bool Velk_SaveLoad::saveNow() {
  record().hashOfSaveData = HashGenerator(SaveObjectJSON());
  return writeRecord();
}

void Velk_SaveLoad::DeleteProgress() {
  const std::string path = GetSavePath();
  std::error_code ec;
  if (!std::filesystem::remove(path, ec) && ec && ec != std::errc::no_such_file_or_directory)
    engine::Log::warning("Cannot delete the save file " + path + " (" + ec.message() + ")");
}

void Velk_SaveLoad::keepAside(const std::string& path, const std::string& why) {
  const std::string aside = path + kAsideSuffix;
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec)
    engine::Log::warning("The save file " + path + " cannot be read as progress (" + why +
                         ") and cannot be kept aside (" + ec.message() + ")");
  else
    engine::Log::warning("The save file " + path + " cannot be read as progress (" + why + "); it is kept as " +
                         aside);
}

void Velk_SaveLoad::resetProgress() {
  SaveData::Instance = std::make_unique<SaveData>();
  DeleteProgress();
  SaveProgress();
  engine::Log::warning("Save file modification detected, Resetting your progress !");
}

void Velk_SaveLoad::LoadProgress() {
  const std::string path = GetSavePath();
  record();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    // A folder that cannot be written has had its warning: the new game lives in memory only.
    if (saveNow()) engine::Log::info("New Game Creation Successful --> " + path);
    return;
  }

  std::string text, why;
  SaveData read = *SaveData::Instance;
  if (!engine::readWholeFile(path, text))
    why = "it cannot be read";
  else
    parse(text, read, why);

  if (!why.empty()) {
    keepAside(path, why);
    resetProgress();
  } else {
    *SaveData::Instance = read;
    if (HashGenerator(SaveObjectJSON()) != SaveData::Instance->hashOfSaveData) resetProgress();
  }
  engine::Log::info("Game Load Successful --> " + path);
}
