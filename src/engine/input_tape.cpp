#include "engine/input_tape.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/static_state.h"
#include "engine/ui.h"

namespace engine {
namespace {
struct TapeState {
  InputTape::Listener listener;
  bool playing = false;
  bool feeding = false;  // play() is carrying out an event
  int depth = 0;
};
TapeState& tape() {
  static TapeState s;
  return s;
}
[[maybe_unused]] const bool kReset = StaticState::onReset([] { tape() = TapeState{}; });
}  // namespace

void InputTape::setListener(Listener listener) { tape().listener = std::move(listener); }
void InputTape::setPlaying(bool on) { tape().playing = on; }
bool InputTape::playing() { return tape().playing; }

bool InputTape::play(Engine& e, const InputEvent& ev) {
  TapeState& t = tape();
  const bool was = t.feeding;
  t.feeding = true;
  bool done = true;
  switch (ev.kind) {
    case InputEvent::Kind::Press: {
      // The same object as when it was taped; its name guards against a run
      // that has gone another way.
      Button* b = nullptr;
      if (GameObject* o = e.byId(ev.object); o && !o->destroying() && o->name == ev.name)
        b = o->getComponent<Button>();
      if (!b) b = e.uiInput().buttonNamed(ev.name);
      done = b && b->press();
      break;
    }
    case InputEvent::Kind::Key: e.input().pressKey(ev.key); break;
    case InputEvent::Kind::Shortcut: e.uiInput().pressShortcut(ev.key); break;
    case InputEvent::Kind::AppPause: e.setApplicationPaused(ev.paused); break;
  }
  t.feeding = was;
  return done;
}

InputTape::Gate::Gate() : outermost_(tape().depth++ == 0) {}
InputTape::Gate::~Gate() { --tape().depth; }

bool InputTape::Gate::allowed() const {
  const TapeState& t = tape();
  return !outermost_ || !t.playing || t.feeding;
}

void InputTape::Gate::tell(const Engine& e, InputEvent ev) const {
  const TapeState& t = tape();
  if (!outermost_ || t.feeding || !t.listener) return;
  ev.frame = e.frameCount();
  ev.inFrame = e.inFrame();
  t.listener(ev);
}

}  // namespace engine
