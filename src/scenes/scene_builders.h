#pragma once
// Every scene builder and content loader of the game, in one list each. Add
// a line here and in scene_builders.cpp when a scene or content file arrives.
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace scenes {

using ContentLoader = bool (*)(std::string& error);
const std::vector<ContentLoader>& contentLoaders();
const std::vector<std::pair<std::string, engine::Engine::SceneBuilder>>& sceneBuilders();

struct GamePlayRefs;

// Builders, one file each.
void buildSplashScreen(engine::Engine& e);
void buildMainMenu(engine::Engine& e);         // main_menu_scene.cpp
void buildPlayerSelection(engine::Engine& e);  // player_selection_scene.cpp
void buildLevelSelection(engine::Engine& e);   // level_selection_scene.cpp
void buildGamePlay(engine::Engine& e);
void buildDuelStage(engine::Engine& e, GamePlayRefs& refs);         // gameplay_duel.cpp
void buildLevelFrame(engine::Engine& e, GamePlayRefs& refs);        // gameplay_level.cpp
void buildLevelStars(engine::Engine& e, const GamePlayRefs& refs);  // gameplay_stars.cpp

}  // namespace scenes
