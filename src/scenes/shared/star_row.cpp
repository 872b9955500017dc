/*
 * Fits three square pictures into a rectangle and colours each by comparing its index with the lit
 * count.
 */
#include "scenes/shared/star_row.h"

#include <algorithm>

#include "engine/art.h"
#include "engine/widgets.h"
#include "scenes/shared/palette.h"

namespace scenes {

std::array<engine::Image*, 3> starRow(engine::Engine& e, const std::string& prefix, engine::GameObject* parent,
                                      engine::Rect rect, int lit) {
  std::array<engine::Image*, 3> row{};
  // The width three stars leave over is split into four equal gaps, two of them outside: a 330 by
  // 200 rect gives stars of 100 and gaps of 7.5.
  const float size = std::min(rect.h, rect.w / 3.3f);
  const float gap = (rect.w - 3 * size) / 4;
  for (int i = 0; i < 3; ++i) {
    const engine::Rect r{rect.x + gap + static_cast<float>(i) * (size + gap), rect.y + (rect.h - size) / 2, size, size};
    row[static_cast<std::size_t>(i)] =
        &engine::widgets::picture(e, prefix + std::to_string(i + 1), parent, r, engine::sprites::Star,
                                  i < lit ? palette::kStarEarned : palette::kStarMissing);
  }
  return row;
}

}  // namespace scenes
