#include "backend/ui_cover.h"

#include <algorithm>
#include <cmath>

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
  static_assert(kCell == 8, "a cell's row of pixels is one byte of a word");
  // One bit a pixel, 64 to a word: a cell's eight pixels of a row are one
  // byte of a word, so a cell never straddles two.
  const int words = (width + 63) / 64;
  bits_.assign(static_cast<std::size_t>(words) * height, 0);
  for (const UiDraw& d : draws)
    if (d.opaque)
      for (std::size_t q = d.first; q + 6 <= d.first + d.count; q += 6) {
        int x0, x1, y0, y1;
        span(vertices[q].x, vertices[q + 5].x, width, x0, x1);
        span(vertices[q].y, vertices[q + 5].y, height, y0, y1);
        if (x1 <= x0) continue;
        const int w0 = x0 / 64, w1 = (x1 - 1) / 64;
        const std::uint64_t first = ~0ull << (x0 % 64), last = ~0ull >> (63 - (x1 - 1) % 64);
        for (int y = y0; y < y1; ++y) {
          std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * words];
          if (w0 == w1) {
            row[w0] |= first & last;
            continue;
          }
          row[w0] |= first;
          for (int w = w0 + 1; w < w1; ++w) row[w] = ~0ull;
          row[w1] |= last;
        }
      }
  // A cell is covered when all its pixels are: eight rows of a full byte.
  covered_.assign(static_cast<std::size_t>(cols_) * rows_, 0);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c) {
      const int word = c * kCell / 64, shift = c * kCell % 64;
      bool all = true;
      for (int y = r * kCell; y < (r + 1) * kCell && all; ++y)
        all = ((bits_[static_cast<std::size_t>(y) * words + word] >> shift) & 0xffu) == 0xffu;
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
