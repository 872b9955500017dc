#pragma once
// The game's scenes by name, built from content/.
#include <string>

namespace engine {
class Engine;
}

namespace scenes {

// Reads and checks every content file the scenes are built from. On a broken
// file answers false with one line naming the file, the JSON path and what
// was expected.
bool loadContent(std::string& error);

// Registers "SplashScreen", "MainMenu", "PlayerSelection", "LevelSelection"
// and "GamePlay" (those that exist) with the engine.
void registerAll(engine::Engine& engine);

}  // namespace scenes
