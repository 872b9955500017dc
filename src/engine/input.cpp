#include "engine/input.h"

#include "engine/input_tape.h"

namespace engine {
namespace {
struct KeyState {
  bool queued[2] = {false, false};
  bool down[2] = {false, false};
};
KeyState& ks() {
  static KeyState s;
  return s;
}
int idx(Key k) { return k == Key::Escape ? 0 : 1; }
}  // namespace

void Input::pressKey(Key key) {
  const InputTape::Gate gate;
  if (!gate.allowed()) return;
  InputEvent ev;
  ev.kind = InputEvent::Kind::Key;
  ev.key = key;
  gate.tell(ev);
  ks().queued[idx(key)] = true;
}
bool Input::getKeyDown(Key key) { return ks().down[idx(key)]; }

void Input::beginFrame() {
  auto& s = ks();
  for (int i = 0; i < 2; ++i) {
    s.down[i] = s.queued[i];
    s.queued[i] = false;
  }
}

void Input::reset() { ks() = KeyState{}; }

}  // namespace engine
