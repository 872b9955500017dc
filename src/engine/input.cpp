#include "engine/input.h"

#include "engine/engine.h"
#include "engine/engine_parts.h"
#include "engine/input_tape.h"

namespace engine {
namespace {
int idx(Key k) { return k == Key::Escape ? 0 : 1; }
}  // namespace

void Input::pressKey(Key key) {
  const InputTape::Gate gate;
  Engine* e = Engine::current();
  if (!e || !gate.allowed()) return;
  InputEvent ev;
  ev.kind = InputEvent::Kind::Key;
  ev.key = key;
  gate.tell(ev);
  e->parts().keys.queued[idx(key)] = true;
}

bool Input::getKeyDown(Key key) {
  const Engine* e = Engine::current();
  return e && e->parts().keys.down[idx(key)];
}

void Input::beginFrame(Engine& engine) {
  KeyState& s = engine.parts().keys;
  for (int i = 0; i < 2; ++i) {
    s.down[i] = s.queued[i];
    s.queued[i] = false;
  }
}

}  // namespace engine
