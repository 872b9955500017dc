#include "backend/ui_cover.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace backend {

void UiCover::build(const std::vector<UiDraw>& draws, const std::vector<UiVertex>& vertices, int width, int height) {
  empty_ = true;
  hole_ = {};
  width = std::max(width, 1);
  height = std::max(height, 1);
  cols_ = width / kCell;  // whole cells only
  rows_ = height / kCell;
  // The pixels each opaque quad paints: those whose centres it holds. A frame
  // with little opaque UI (the duel's bars) is not worth the mask.
  auto span = [](float a, float b, int limit, int& from, int& to) {
    from = std::clamp(static_cast<int>(std::ceil(std::min(a, b) - 0.5f)), 0, limit);
    to = std::clamp(static_cast<int>(std::ceil(std::max(a, b) - 0.5f)), 0, limit);
  };
  double area = 0;
  for (const UiDraw& d : draws)
    if (d.opaque)
      for (std::size_t q = d.first; q + 6 <= d.first + d.count;
           q += 6) {  // its first and last vertices are opposite corners
        int x0, x1, y0, y1;
        span(vertices[q].x, vertices[q + 5].x, width, x0, x1);
        span(vertices[q].y, vertices[q + 5].y, height, y0, y1);
        area += static_cast<double>(x1 - x0) * (y1 - y0);
      }
  if (area < kWorthShare * width * height || cols_ == 0 || rows_ == 0) return;
  empty_ = false;
  pixels_.assign(static_cast<std::size_t>(width) * height, 0);
  for (const UiDraw& d : draws)
    if (d.opaque)
      for (std::size_t q = d.first; q + 6 <= d.first + d.count; q += 6) {
        int x0, x1, y0, y1;
        span(vertices[q].x, vertices[q + 5].x, width, x0, x1);
        span(vertices[q].y, vertices[q + 5].y, height, y0, y1);
        for (int y = y0; y < y1 && x1 > x0; ++y)
          std::memset(&pixels_[static_cast<std::size_t>(y) * width + x0], 1, static_cast<std::size_t>(x1 - x0));
      }
  // A cell is covered when all its pixels are: eight rows of eight ones.
  constexpr std::uint64_t kAll = 0x0101010101010101ull;
  covered_.assign(static_cast<std::size_t>(cols_) * rows_, 0);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c) {
      bool all = true;
      for (int y = r * kCell; y < (r + 1) * kCell && all; ++y) {
        std::uint64_t eight;
        std::memcpy(&eight, &pixels_[static_cast<std::size_t>(y) * width + c * kCell], sizeof eight);
        all = eight == kAll;
      }
      covered_[static_cast<std::size_t>(r) * cols_ + c] = all ? 1 : 0;
    }
  const int stride = cols_ + 1;
  sums_.assign(static_cast<std::size_t>(stride) * (rows_ + 1), 0);
  for (int r = 0; r < rows_; ++r) {
    std::uint32_t row = 0;
    for (int c = 0; c < cols_; ++c) {
      row += covered_[static_cast<std::size_t>(r) * cols_ + c];
      sums_[static_cast<std::size_t>(r + 1) * stride + c + 1] =
          sums_[static_cast<std::size_t>(r) * stride + c + 1] + row;
    }
  }
  findHole();
}

// Row by row, the covered run upwards from each cell is a histogram; the
// largest rectangle under it, found with a stack of rising heights, is the
// largest covered one ending on that row.
void UiCover::findHole() {
  heights_.assign(static_cast<std::size_t>(cols_) + 1, 0);  // a last column of 0 empties the stack
  int best = 0;
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < cols_; ++c)
      heights_[c] = covered_[static_cast<std::size_t>(r) * cols_ + c] ? heights_[c] + 1 : 0;
    stack_.clear();
    for (int c = 0; c <= cols_; ++c) {
      while (!stack_.empty() && heights_[stack_.back()] >= heights_[c]) {
        const int h = heights_[stack_.back()];
        stack_.pop_back();
        const int left = stack_.empty() ? 0 : stack_.back() + 1;
        if (h * (c - left) > best) {
          best = h * (c - left);
          hole_ = {static_cast<float>(left * kCell), static_cast<float>((r + 1 - h) * kCell),
                   static_cast<float>((c - left) * kCell), static_cast<float>(h * kCell)};
        }
      }
      stack_.push_back(c);
    }
  }
}

bool UiCover::hides(const engine::Rect& px) const {
  if (empty_ || px.w <= 0 || px.h <= 0) return false;
  // The cells the rectangle touches.
  const int c0 = static_cast<int>(std::floor(px.x / kCell)), r0 = static_cast<int>(std::floor(px.y / kCell));
  const int c1 = static_cast<int>(std::ceil((px.x + px.w) / kCell));
  const int r1 = static_cast<int>(std::ceil((px.y + px.h) / kCell));
  if (c0 < 0 || r0 < 0 || c1 > cols_ || r1 > rows_) return false;
  const int stride = cols_ + 1;
  const auto at = [&](int r, int c) { return sums_[static_cast<std::size_t>(r) * stride + c]; };
  const std::uint32_t n = at(r1, c1) - at(r0, c1) - at(r1, c0) + at(r0, c0);
  return n == static_cast<std::uint32_t>((c1 - c0) * (r1 - r0));
}

}  // namespace backend
