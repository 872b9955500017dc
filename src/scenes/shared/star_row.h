#pragma once
// A row of three star pictures: the earned ones gold, the others faint
// outlines of themselves, so that the count reads without the colour too
// (a faint star is also a dim one).
#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace scenes {

// Stars named prefix + "1" .. "3", side by side and centred in `rect`, the
// first `lit` of them earned.
std::array<engine::Image*, 3> starRow(engine::Engine& e, const std::string& prefix, engine::GameObject* parent,
                                      engine::Rect rect, int lit);

}  // namespace scenes
