/*
 * Holds the two lists that registry.cpp walks: the loaders in the order they run, and the scene
 * names paired with their builders. Both are function-local statics, built on the first call and
 * returned by const reference, so all callers share one copy.
 */
#include "scenes/scene_builders.h"

#include "economy/store_content.h"
#include "levelplay/level_content.h"
#include "scenes/ads_content.h"
#include "scenes/frontend_content.h"
#include "scenes/fighter_content.h"

namespace scenes {

const std::vector<ContentLoader>& contentLoaders() {
  static const std::vector<ContentLoader> loaders = {
      levelplay::loadLevelContent,
      loadAdsContent,
      loadFrontendContent,
      loadFighterContent,
      loadStoreContent,
  };
  return loaders;
}

const std::vector<std::pair<std::string, engine::Engine::SceneBuilder>>& sceneBuilders() {
  static const std::vector<std::pair<std::string, engine::Engine::SceneBuilder>> builders = {
      {"SplashScreen", buildSplashScreen},
      {"MainMenu", buildMainMenu},
      {"LevelSelection", buildLevelSelection},
      {"PlayerSelection", buildPlayerSelection},
      {"GamePlay", buildGamePlay},
  };
  return builders;
}

}  // namespace scenes
