#include "services/object_rotator.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"

void ObjectRotator::start() { OriginalRotate = transform().localRotation.eulerAngles(); }

void ObjectRotator::update() {
  // fmod keeps the sign of the running angle, so a backwards spin counts down from 0.
  rotateDegree = std::fmod(rotateDegree + RotarSpeed * engine().deltaTime(), 360.0f);
  const engine::Vec3& o = OriginalRotate;
  engine::Vec3 angles;
  switch (RotateAxis) {
    case Axis::Y: angles = {o.x, rotateDegree, o.z}; break;
    case Axis::Z: angles = {o.x, o.y, rotateDegree}; break;
    default: angles = {rotateDegree, o.y, o.z}; break;  // X, and any stray value read from a scene
  }
  transform().localRotation = engine::Quat::euler(angles);
}

std::unique_ptr<engine::Component> ObjectRotator::clone() const {
  auto c = std::make_unique<ObjectRotator>();
  c->RotateAxis = RotateAxis;
  c->RotarSpeed = RotarSpeed;
  return c;
}
