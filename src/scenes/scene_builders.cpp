#include "scenes/scene_builders.h"

namespace scenes {

const std::vector<ContentLoader>& contentLoaders() {
  static const std::vector<ContentLoader> loaders = {
  };
  return loaders;
}

const std::vector<std::pair<std::string, engine::Engine::SceneBuilder>>& sceneBuilders() {
  static const std::vector<std::pair<std::string, engine::Engine::SceneBuilder>> builders = {
      {"SplashScreen", buildSplashScreen},
      {"GamePlay", buildGamePlay},
  };
  return builders;
}

}  // namespace scenes
