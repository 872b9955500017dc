#pragma once
// Keys pressed since the last frame, as the game's components read them. The
// backend and the driver report presses; a press is visible during the frame
// that follows it and then forgotten.
#include "engine/ui.h"

namespace engine {

// Presses of one run: queued since the last frame, and visible in this one.
struct KeyState {
  bool queued[2] = {false, false};
  bool down[2] = {false, false};
};

// One engine's keys (Engine::input()): reports and reads reach that run only.
class Input {
 public:
  explicit Input(Engine& engine) : engine_(engine) {}
  void pressKey(Key key);
  // True during the frame after a press of the key.
  bool getKeyDown(Key key) const;
  // Called by the loop as each frame begins: presses since the last frame become visible.
  void beginFrame();

 private:
  Engine& engine_;
};

}  // namespace engine
