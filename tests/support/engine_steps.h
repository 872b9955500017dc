#pragma once
// Playing a run forward frame by frame until something shows, and asking
// whether a button would take a press now: what the whole-game tests ask of
// any engine, whichever fixture made it.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui.h"

namespace support {

// Frames until `done`, at most `seconds` of game time.
inline bool stepUntil(engine::Engine& eng, const std::function<bool()>& done, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    if (done()) return true;
    eng.step();
  }
  return done();
}

inline bool pressable(const engine::Engine& eng, const std::string& name) {
  engine::GameObject* o = eng.find(name);
  auto* b = o ? o->getComponent<engine::Button>() : nullptr;
  return b && b->canPress();
}

}  // namespace support
