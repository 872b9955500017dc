#include "backend/text_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backend/embedded_files.h"

namespace backend {
namespace {

// A label not drawn for a third of a second goes, unless it is small (a
// number: the power meter's, a count), which stays ten seconds: the meter
// sweeps over the same values again and again, and writing a new label into
// the texture that frames still being drawn read makes the game wait for
// them to be drawn.
constexpr std::uint64_t kKeepFrames = 20, kKeepSmallFrames = 600;
constexpr int kSmallPixels = 160 * 128;

}  // namespace

// Only the regular face is required; a failed bold load is ignored here and handled in render().
bool TextCache::open(std::string& error) {
  if (!regular_.load(embedded::fontSans.data, embedded::fontSans.size)) {
    error = "the bundled DejaVuSans.ttf cannot be read";
    return false;
  }
  // Without the bold face, bold labels use the regular one.
  bold_.load(embedded::fontSansBold.data, embedded::fontSansBold.size);
  return true;
}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) atlas_.release(e.image);
}

const TextImage& TextCache::get(const std::string& text, float pixelSize, bool bold, engine::TextAlign align, int boxW,
                                int boxH, int shadow) {
  if (text.empty() || !regular_.loaded()) return none_;
  const int px = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 512);
  std::string key = text;
  key += '\x1f';
  key += std::to_string(px) + ':' + std::to_string(boxW) + 'x' + std::to_string(boxH) + ':' + (bold ? 'b' : 'r') +
         static_cast<char>('0' + static_cast<int>(align)) + 's' + std::to_string(shadow);
  auto it = entries_.find(key);
  if (it == entries_.end())
    it = entries_.emplace(key, Entry{render(text, px, bold, align, boxW, boxH, shadow), 0}).first;
  else
    atlas_.settle(it->second.image);
  it->second.lastUsed = frame_;
  return it->second.image;
}

void TextCache::endFrame() {
  ++frame_;
  if (frame_ % 10 != 0) return;
  dropUnusedTexturesBy(entries_, atlas_, frame_, [](const CachedTexture& e) {
    return e.image.w * e.image.h <= kSmallPixels ? kKeepSmallFrames : kKeepFrames;
  });
}

TextImage TextCache::render(const std::string& text, int pixelSize, bool bold, engine::TextAlign align, int boxW,
                            int boxH, int shadow) {
  const Font& font = bold && bold_.loaded() ? bold_ : regular_;
  const bool multiLine = text.find('\n') != std::string::npos;
  // Shrink by steps until the label fits its box.
  std::vector<std::string> lines;
  int size = pixelSize;
  for (int attempt = 0;; ++attempt) {
    const float px = static_cast<float>(size);
    const bool wrap = boxW > 0 && (multiLine || font.lineWidth(text, px) > boxW);
    lines = font.layout(text, px, wrap ? boxW : 0);
    int widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, font.lineWidth(l, px));
    const int high = font.blockHeight(static_cast<int>(lines.size()), px);
    const bool fits = boxW <= 0 || (widest <= boxW + 1 && (boxH <= 0 || high <= boxH * 1.08f));
    if (fits || attempt >= 10 || size <= 6) break;
    size = std::max(6, static_cast<int>(size * 0.88f));
  }
  const Coverage mask = font.draw(lines, static_cast<float>(size), align);
  if (mask.w <= 0 || mask.h <= 0) return {};

  // White with the coverage in alpha; the UI tints it.
  shadow = std::max(shadow, 0);
  const int h = mask.h + shadow;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(mask.w) * h * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < mask.w; ++x) {
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * mask.w + x) * 4];
      const int text = y < mask.h ? mask.alpha[static_cast<std::size_t>(y) * mask.w + x] : 0;
      const int under = shadow > 0 && y >= shadow ? mask.alpha[static_cast<std::size_t>(y - shadow) * mask.w + x] : 0;
      if (under == 0) {
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<std::uint8_t>(text);
        continue;
      }
      // The text over a black shadow of 40% of its coverage, as drawing the
      // shadow first and the text over it would blend them.
      const float t = static_cast<float>(text) / 255, s = 0.4f * static_cast<float>(under) / 255;
      const float a = t + s * (1 - t);
      p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::lround(255 * t / a));
      p[3] = static_cast<std::uint8_t>(std::lround(255 * a));
    }
  TextImage img = atlas_.upload(mask.w, h, rgba.data(), mask.w * 4);
  img.shadow = shadow;
  return img;
}

}  // namespace backend
