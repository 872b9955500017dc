#pragma once
// Class-level game state (the static members the game's classes keep for the
// whole run) is put back to its start values by every new run (app::Run) and
// when a run ends. Each file that keeps such state says how, once, at
// namespace scope:
//   const engine::StaticState::Reset kClassState([] { Foo::bar = 0; });
// Everything else a run keeps lives in its engine (Engine::runState(),
// Engine::runObjects()) and ends with it.
#include <functional>

namespace engine {

class StaticState {
 public:
  struct Reset {
    explicit Reset(std::function<void()> reset) { add(std::move(reset)); }
  };
  static void resetAll();

 private:
  static void add(std::function<void()> reset);
};

}  // namespace engine
