/*
 * Rebuilds the rotation each frame from the one held at start() and a running angle, so rounding
 * errors don't build up in the quaternion.
 */
#include "levelplay/prop_spin.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace levelplay {

void PropSpin::start() { base_ = transform().localRotation; }

void PropSpin::update() {
  // Wrapping keeps the float small and precise: 350 + 20 gives 10.
  angle_ = std::fmod(angle_ + speed * engine().deltaTime(), 360.0f);
  const engine::Vec3 dir = axis == 0 ? engine::Vec3{1, 0, 0} : axis == 2 ? engine::Vec3{0, 0, 1} : engine::Vec3{0, 1, 0};
  transform().localRotation = base_ * engine::Quat::axisAngle(dir, angle_);
}

// The copy takes its base rotation in its own start() and turns from angle 0.
std::unique_ptr<engine::Component> PropSpin::clone() const {
  auto c = std::make_unique<PropSpin>();
  c->axis = axis;
  c->speed = speed;
  return c;
}

}  // namespace levelplay
