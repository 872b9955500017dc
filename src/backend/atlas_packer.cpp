#include "backend/atlas_packer.h"

#include <algorithm>

namespace backend {
namespace {

constexpr int kGap = 1;  // texels between neighbours, so that no sample reaches the next picture

// Shelves come in heights of steps of 8 texels, so that labels of nearly
// the same height share them.
int shelfHeight(int h) { return (h + kGap + 7) / 8 * 8; }

}  // namespace

std::optional<AtlasSlot> AtlasPacker::place(int w, int h) {
  if (w <= 0 || h <= 0 || w + kGap > width_) return std::nullopt;
  const int need = w + kGap, rows = shelfHeight(h);
  if (rows > height_) return std::nullopt;
  for (Shelf& s : shelves_) {
    // A shelf a little taller does, not one that would waste much.
    if (s.h < rows || s.h - rows > std::max(8, rows / 4)) continue;
    // The narrowest freed place that holds it, else the shelf's open end.
    auto best = s.freed.end();
    for (auto it = s.freed.begin(); it != s.freed.end(); ++it)
      if (it->w >= need && (best == s.freed.end() || it->w < best->w)) best = it;
    if (best != s.freed.end()) {
      const AtlasSlot slot{best->x, s.y, w, h};
      best->x += need;
      best->w -= need;
      if (best->w == 0) s.freed.erase(best);
      return slot;
    }
    if (s.end + need <= width_) {
      const AtlasSlot slot{s.end, s.y, w, h};
      s.end += need;
      return slot;
    }
  }
  if (bottom_ + rows > height_) return std::nullopt;
  shelves_.push_back({bottom_, rows, need, {}});
  bottom_ += rows;
  return AtlasSlot{0, shelves_.back().y, w, h};
}

void AtlasPacker::free(const AtlasSlot& slot) {
  for (Shelf& s : shelves_) {
    if (s.y != slot.y) continue;
    Span span{slot.x, slot.w + kGap};
    // Joined with the freed places on either side; the last one gives the shelf's end back.
    for (bool joined = true; joined;) {
      joined = false;
      for (auto it = s.freed.begin(); it != s.freed.end(); ++it)
        if (it->x + it->w == span.x || span.x + span.w == it->x) {
          span = {std::min(span.x, it->x), span.w + it->w};
          s.freed.erase(it);
          joined = true;
          break;
        }
    }
    if (span.x + span.w == s.end)
      s.end = span.x;
    else
      s.freed.push_back(span);
    return;
  }
}

}  // namespace backend
