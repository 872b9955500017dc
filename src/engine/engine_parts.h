#pragma once
// What one run keeps besides its objects: the state of the engine's own
// subsystems. The engine makes it with itself and ends it with itself, so a
// new engine is a fresh run, whatever address it happens to get.
#include <cstdint>
#include <vector>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/ui.h"

namespace engine {

class Animator;

struct EngineParts {
  PhysicsWorld physics;
  std::vector<Animator*> animators;  // in the order they woke
  ModalState modal;
  KeyState keys;
  AudioState audio;
  DeviceState device;
};

}  // namespace engine
