#pragma once
// One run of the game as the app sees it: the state line's sections, the
// driver's commands and the bot, made with the run's engine and gone with
// it, so that a second run (a test's fresh one) starts from nothing.
#include <string>

#include "app/autoplay.h"
#include "app/driver.h"
#include "app/state.h"

namespace engine { class Engine; }

namespace app {

class Run {
 public:
  // Wires every subsystem's sections and commands into this run.
  explicit Run(engine::Engine& engine);
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // The run the page asks about (the last one made that still lives), or null.
  static Run* current();

  engine::Engine& engine() const { return engine_; }
  // The state line now, kept until the next call (the page reads it as C text).
  const char* stateLine();

  StateSections state;
  Driver driver{state};
  Autoplay autoplay;

 private:
  engine::Engine& engine_;
  Run* previous_;
  std::string stateLine_;
};

}  // namespace app
