#pragma once
// How far the view is shaken this frame, in the camera's own axes: the game's
// own shake of a landed blow, or else the short buzz that stands in for a
// phone's vibration on a machine without rumble. A blow sends both at once;
// the game's shake already says it, so the two never add up.
#include "engine/math.h"
#include "engine/render.h"

namespace backend {

engine::Vec3 viewShake(const engine::Camera& camera, double now);

}  // namespace backend
