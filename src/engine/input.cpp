/*
 * Presses gather in the run's queued flags and move to the down flags at each beginFrame, so
 * several presses of a key between two frames count as one.
 */
#include "engine/input.h"

#include "engine/engine.h"
#include "engine/engine_parts.h"
#include "engine/input_tape.h"

namespace engine {
namespace {
// Keys other than Escape share slot 1.
int idx(Key k) { return k == Key::Escape ? 0 : 1; }
}  // namespace

void Input::pressKey(Key key) {
  const InputTape::Gate gate;
  if (!gate.allowed()) return;
  InputEvent ev;
  ev.kind = InputEvent::Kind::Key;
  ev.key = key;
  gate.tell(engine_, ev);
  engine_.parts().keys.queued[idx(key)] = true;
}

bool Input::getKeyDown(Key key) const { return engine_.parts().keys.down[idx(key)]; }

void Input::beginFrame() {
  KeyState& s = engine_.parts().keys;
  for (int i = 0; i < 2; ++i) {
    s.down[i] = s.queued[i];
    s.queued[i] = false;
  }
}

}  // namespace engine
