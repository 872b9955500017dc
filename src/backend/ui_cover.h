#pragma once
// Where the frame's opaque UI paints every pixel, on a grid of small cells:
// what lies wholly under it need not be drawn before it (the 3D view's
// shapes under an end card). Mesa's software rasteriser cannot drop that
// work by itself while a depth buffer is bound, and sets up every small
// triangle of a round shape all the same.
#include <cstdint>
#include <vector>

#include "backend/ui_batch.h"
#include "engine/math.h"

namespace backend {

class UiCover {
 public:
  // From a finished frame of the UI: its opaque draws, in framebuffer pixels.
  void build(const std::vector<UiDraw>& draws, const std::vector<UiVertex>& vertices, int width, int height);
  // Every pixel whose centre lies in `px` is painted by opaque UI.
  bool hides(const engine::Rect& px) const;
  bool empty() const { return empty_; }
  // The largest rectangle of pixels the opaque UI paints (whole cells);
  // empty when there is none.
  const engine::Rect& largestHole() const { return hole_; }

 private:
  static constexpr int kCell = 8;  // pixels
  // The least share of the framebuffer the opaque UI must paint for a mask.
  static constexpr double kWorthShare = 0.15;
  std::vector<std::uint64_t> bits_;  // a bit set where opaque UI paints, rows of whole words
  int cols_ = 0, rows_ = 0;
  bool empty_ = true;
  std::vector<std::uint8_t> covered_;  // cols_ x rows_
  std::vector<std::uint32_t> sums_;    // covered cells above and left of each corner, (cols_ + 1) x (rows_ + 1)
  engine::Rect hole_;
  std::vector<int> heights_, stack_;  // largestHole's working lists
  void findHole();
};

}  // namespace backend
