/*
 * Holds the two tables that loadContent and registerAll walk, so a loader or scene missing from
 * them is neither run nor registered.
 */
#include "scenes/scene_builders.h"

#include "scenes/content/ads_content.h"
#include "scenes/content/fighter_content.h"
#include "scenes/content/frontend_content.h"
#include "scenes/content/level_content.h"
#include "scenes/content/store_content.h"

namespace scenes {

const std::vector<ContentLoader>& contentLoaders() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const std::vector<ContentLoader> loaders = {
      loadLevelContent, loadAdsContent, loadFrontendContent, loadFighterContent, loadStoreContent,
  };
  return loaders;
}

const std::vector<std::pair<std::string, engine::Engine::SceneBuilder>>& sceneBuilders() {
  static const std::vector<std::pair<std::string, engine::Engine::SceneBuilder>> builders = {
      {"SplashScreen", buildSplashScreen},       {"MainMenu", buildMainMenu}, {"LevelSelection", buildLevelSelection},
      {"PlayerSelection", buildPlayerSelection}, {"GamePlay", buildGamePlay},
  };
  return builders;
}

}  // namespace scenes
