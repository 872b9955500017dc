#pragma once
// Class-level game state lives for the whole run. Each class that has such
// state registers how to put it back to its start values, so that tests can
// start every case from a fresh run.
#include <functional>

namespace engine {

class StaticState {
 public:
  // Use at namespace scope: `static const bool reg = StaticState::onReset([] { ... });`
  static bool onReset(std::function<void()> reset);
  static void resetAll();
};

}  // namespace engine
