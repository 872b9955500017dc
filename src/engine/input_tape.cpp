/*
 * Records live input and plays it back through the same engine calls. Each such call opens a Gate,
 * which uses the run's shared depth, playing and feeding state to tell live input from taped input
 * and outer calls from nested ones.
 */
#include "engine/input_tape.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/run_state.h"
#include "engine/ui.h"

namespace engine {
namespace {
TapeState& tape(Engine& e) { return e.runState().tape; }
const TapeState& tape(const Engine& e) { return e.runState().tape; }
}  // namespace

void InputTape::setListener(Engine& e, Listener listener) { tape(e).listener = std::move(listener); }
void InputTape::setPlaying(Engine& e, bool on) { tape(e).playing = on; }
bool InputTape::playing(const Engine& e) { return tape(e).playing; }

bool InputTape::play(Engine& e, const InputEvent& ev) {
  TapeState& t = tape(e);
  // Put back at the end rather than cleared, so a play() inside another leaves the outer one still
  // feeding.
  const bool was = t.feeding;
  t.feeding = true;
  bool done = true;
  switch (ev.kind) {
    case InputEvent::Kind::Press: {
      // The same object as when it was taped; its name guards against a run
      // that has gone another way.
      Button* b = nullptr;
      if (GameObject* o = e.byId(ev.object); o && !o->destroying() && o->name == ev.name) b = o->getComponent<Button>();
      if (!b) b = e.uiInput().buttonNamed(ev.name);
      // Only a button press can make the result false; the other kinds report true.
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

// The old depth is compared: the first gate sees 0 and is outermost, one opened inside it sees 1.
InputTape::Gate::Gate(Engine& e) : engine_(e), outermost_(tape(e).depth++ == 0) {}
InputTape::Gate::~Gate() { --tape(engine_).depth; }

bool InputTape::Gate::allowed() const {
  const TapeState& t = tape(engine_);
  return !outermost_ || !t.playing || t.feeding;
}

void InputTape::Gate::tell(InputEvent ev) const {
  const TapeState& t = tape(engine_);
  // Fed events are not told, so playing a tape does not record it again.
  if (!outermost_ || t.feeding || !t.listener) return;
  ev.frame = engine_.frameCount();
  ev.inFrame = engine_.inFrame();
  t.listener(ev);
}

}  // namespace engine
