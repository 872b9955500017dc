#pragma once
// Spins a scene object steadily about one of its own axes (fans, pinwheels,
// the disco ball). The other two angles stay as the object stood when it
// started; the spun angle runs from 0 on scaled game time, so the object
// stands still while the game is paused (time scale 0).
#include <cstdint>
#include <memory>

#include "engine/component.h"
#include "engine/math.h"

enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2 };

class ObjectRotator : public engine::Component {
 public:
  Axis RotateAxis = Axis::X;
  float RotarSpeed = 0;  // degrees per second of scaled time; negative spins the other way

  void start() override;
  void update() override;
  std::unique_ptr<engine::Component> clone() const override;

  float degree() const { return rotateDegree; }
  const engine::Vec3& originalRotate() const { return OriginalRotate; }

 private:
  float rotateDegree = 0;         // the spun angle, keeping the sign of the speed: [0, 360) or (-360, 0]
  engine::Vec3 OriginalRotate{};  // local Euler angles at start, in degrees
};
