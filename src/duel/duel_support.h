#pragma once
// Small look-ups and actions the duel's classes share.
#include <cstdint>

#include "engine/engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace duel {

// The scene's single instance of T: the shown one, else a hidden one (the
// level set-up hides the fighters for a moment while it places them).
template <class T>
T* sceneInstance(const engine::Engine& e) {
  if (T* shown = e.findObjectOfType<T>()) return shown;
  return e.findObjectOfType<T>(true);
}

// A health bar's fill for `value` of `total`; an empty bar when the full
// health is not above 0 (a broken record), never a fill that is not a number.
float healthFill(int value, int total);

// A fighter's health bar and label after a blow: counted down two points a
// frame from the health before it, stopping on the last value not below the
// health as it is now. `health` and `total` are the fighter's own fields,
// read at every step, so a blow or a boost during the count is followed.
engine::Routine countHealthDown(int before, const std::int32_t& health, const std::int32_t& total, engine::Image* bar,
                                engine::Text* label);

// Switches the sphere collider that the object carries, if it has one.
void setSphereCollider(engine::GameObject* object, bool on);

// The hit effect of a landed blow: a copy of the player fighter's effect
// template at the touching hand, turned like `orientation`, gone 0.8 s later.
void spawnHitEffect(engine::Engine& e, const engine::GameObject& hand, const engine::GameObject* orientation);

// The vertical field of view of the scene object named "MainCamera" grows by
// 0.5 a frame up to the first value of 100 or more (the knock-out pull-back).
void pullBackMainCamera(engine::Engine& e);

}  // namespace duel
