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

// Reports and reads reach the running engine's keys.
class Input {
 public:
  static void pressKey(Key key);
  // True during the frame after a press of the key.
  static bool getKeyDown(Key key);
  // Called by the loop as each frame begins: presses since the last frame become visible.
  static void beginFrame(Engine& engine);
};

}  // namespace engine
