#pragma once
// The bot of --autoplay: plays the game through its normal screens the way a
// player would, by pressing the buttons a player sees.
#include <string>

namespace engine { class Engine; }

namespace app {

struct AutoplayReport {
  int duelsEnded = 0;
  int presses = 0;
};

// Hooks the bot into the engine's frames.
void startAutoplay(engine::Engine& engine);
void stopAutoplay(engine::Engine& engine);
const AutoplayReport& autoplayReport();
// One line: duels played, level reached, coins.
std::string autoplaySummary();

}  // namespace app
