/*
 * Moves key presses through two slots, queued and then down, so that a press reported at any
 * moment is readable from one beginFrame to the next.
 */
#include "engine/input.h"

#include "engine/engine.h"
#include "engine/input_tape.h"
#include "engine/run_state.h"

namespace engine {
namespace {
int idx(Key k) { return k == Key::Escape ? 0 : 1; }
}  // namespace

void Input::pressKey(Key key) {
  const InputTape::Gate gate(engine_);
  if (!gate.allowed()) return;
  InputEvent ev;
  ev.kind = InputEvent::Kind::Key;
  ev.key = key;
  gate.tell(ev);
  engine_.runState().keys.queued[idx(key)] = true;
}

bool Input::getKeyDown(Key key) const { return engine_.runState().keys.down[idx(key)]; }

void Input::beginFrame() {
  KeyState& s = engine_.runState().keys;
  for (int i = 0; i < 2; ++i) {
    // Overwriting also forgets the last frame's press; two presses queued together count as one.
    s.down[i] = s.queued[i];
    s.queued[i] = false;
  }
}

}  // namespace engine
