/*
 * Returns the camera's own offset if it is not zero, else a sine wobble until shakeUntil.
 */
#include "backend/camera_shake.h"

#include <algorithm>
#include <cmath>

namespace backend {

engine::Vec3 viewShake(const engine::Camera& camera, double now) {
  if (!(camera.shakeOffset == engine::Vec3{})) return camera.shakeOffset;
  const double left = camera.shakeUntil - now;
  if (left <= 0) return {};
  const float t = static_cast<float>(now);
  // Full strength until the last 0.25 s, then a linear fade: 0.125 s left gives 0.025.
  const float amp = 0.05f * static_cast<float>(std::min(1.0, left / 0.25));
  return {std::sin(t * 91.0f) * amp, std::sin(t * 73.0f + 1.3f) * amp, 0};
}

}  // namespace backend
