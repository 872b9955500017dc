/*
 * Runs the content loaders in list order, stopping at the first that fails, and hands the engine
 * each scene builder by name.
 */
#include "engine/engine.h"
#include "scenes/scene_builders.h"
#include "scenes/scenes.h"
#include "scenes/shared/turn_card.h"

namespace scenes {

bool loadContent(std::string& error) {
  for (auto* load : contentLoaders())
    if (!load(error)) return false;
  return true;
}

void registerAll(engine::Engine& e) {
  for (auto& [name, build] : sceneBuilders()) e.registerScene(name, build);
  installTurnCard(e);
}

}  // namespace scenes
