#include "engine/prefs.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace engine {
namespace {
struct PrefsState {
  bool loaded = false;
  std::string dir;
  std::map<std::string, int> values;
};
PrefsState& st() {
  static PrefsState s;
  return s;
}

PrefsState& loaded() {
  auto& s = st();
  if (s.loaded && s.dir == Paths::dataDir()) return s;
  s.loaded = true;
  s.dir = Paths::dataDir();
  s.values.clear();
  std::string text;
  if (!readWholeFile(Paths::dataFile("prefs.json"), text)) return s;
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    Log::warning("Preferences file is damaged and was ignored: " + Paths::dataFile("prefs.json"));
    return s;
  }
  for (auto& [k, v] : j.items())
    if (v.is_number_integer()) s.values[k] = v.get<int>();
  return s;
}

void persist() {
  auto& s = st();
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : s.values) j[k] = v;
  std::string why;
  if (!Paths::ensureDataDir() || !writeFileAtomically(Paths::dataFile("prefs.json"), j.dump(2), &why))
    Log::warning("Preferences could not be saved (" + why + "); they last until the game closes");
}
}  // namespace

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
  if (loaded().values.erase(key)) persist();
}

void Prefs::reload() { st().loaded = false; }

}  // namespace engine
