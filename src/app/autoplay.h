#pragma once
// The bot of --autoplay: plays the game through its normal screens the way a
// player would, by pressing the buttons a player sees.
#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct AutoplayReport {
  int duelsEnded = 0;
  int presses = 0;
};

// One run's bot: what it counted and where it is in its thinking.
class Autoplay {
 public:
  Autoplay() = default;
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;
  ~Autoplay();

  // Hooks the bot into the engine's frames, with a fresh report.
  void start(engine::Engine& engine);
  void stop();
  const AutoplayReport& report() const { return report_; }
  // One line: duels played, level reached, coins.
  std::string summary() const;

 private:
  void decide(engine::Engine& e);
  bool press(engine::Engine& e, const std::string& name, bool leaves = true);

  engine::Engine* engine_ = nullptr;
  AutoplayReport report_;
  int cooldown_ = 0;
  // The button that is taking the game to another screen: while it is still
  // there, the bot waits instead of pressing again (which would start over).
  std::uint64_t leavingBy_ = 0;
};

}  // namespace app
