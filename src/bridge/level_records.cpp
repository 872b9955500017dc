/*
 * Maps Scenes values to names and back through one table indexed by the enum's value, and names
 * reward types.
 */
#include "bridge/level_records.h"

#include <array>

namespace {
// The order must match the Scenes values, since both directions cast between value and index.
constexpr std::array<const char*, 5> kSceneNames = {"SplashScreen", "MainMenu", "LevelSelection", "PlayerSelection",
                                                    "GamePlay"};
}

const char* rewardTypeName(RewardTypes type) { return type == RewardTypes::Other ? "Other" : "Coins"; }

const char* sceneName(Scenes scene) {
  const auto i = static_cast<std::size_t>(scene);
  return i < kSceneNames.size() ? kSceneNames[i] : "";
}

const std::vector<std::string>& sceneNames() {
  static const std::vector<std::string> names(kSceneNames.begin(), kSceneNames.end());
  return names;
}

bool sceneFromName(const std::string& name, Scenes& out) {
  for (std::size_t i = 0; i < kSceneNames.size(); ++i)
    if (name == kSceneNames[i]) {
      out = static_cast<Scenes>(i);
      return true;
    }
  // An unknown name leaves out unchanged.
  return false;
}
