#pragma once
// Keeps a level prop turning about one of its own axes (fans, pinwheels, the
// disco ball), on scaled time so that a paused or frozen game stands still.
#include "engine/component.h"
#include "engine/math.h"

namespace levelplay {

class PropSpin : public engine::Component {
 public:
  int axis = 1;        // 0 X, 1 Y, 2 Z
  float speed = 0;     // degrees per second
  void start() override;
  void update() override;
  float angle() const { return angle_; }
  std::unique_ptr<engine::Component> clone() const override;

 private:
  engine::Quat base_{};
  float angle_ = 0;
};

}  // namespace levelplay
