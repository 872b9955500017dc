#pragma once
// What one run keeps besides its objects: the state of the engine's own
// subsystems. The engine makes it with itself and ends it with itself, so a
// new engine is a fresh run, whatever address it happens to get.
#include <cstdint>
#include <vector>

#include "engine/announcements.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/input_tape.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/run_objects.h"
#include "engine/ui.h"

namespace engine {

class Animator;

struct RunState {
  PhysicsWorld physics;
  std::vector<Animator*> animators;  // in the order they woke
  ModalState modal;
  ModalState topLayer;
  KeyState keys;
  AudioState audio;
  DeviceState device;
  Announcements announcements;
  Random random;
  TapeState tape;
  // The layers above keep their per-run objects here; they end after the
  // run's objects, while the rest of the run is still in place.
  RunObjects objects;
};

}  // namespace engine
