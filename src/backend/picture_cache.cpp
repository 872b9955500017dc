/*
 * Draws a picture on its first request and hands out the same atlas texture afterwards. Each get
 * stamps the entry with the current frame, by which endFrame, meant to run once per frame, finds
 * the unused ones.
 */
#include "backend/picture_cache.h"

#include <algorithm>
#include <cmath>

namespace backend {
namespace {
constexpr std::uint64_t kKeepFrames = 180;
constexpr int kLargest = 2048;

// Rounds to 8 bits per channel, so (1, 0.5, 0) becomes 0xFF8000 and nearly equal accents share a
// texture.
std::uint32_t pack(const engine::Color& c) {
  auto b = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}
}  // namespace

PictureCache::~PictureCache() {
  // The atlas must outlive the cache.
  for (auto& [key, e] : entries_) atlas_.release(e.image);
}

const TextImage& PictureCache::get(Picture p, int size, const engine::Color& accent) {
  size = std::clamp(size, 1, kLargest);
  // Only portraits use the accent; other pictures share one texture per size.
  const Key key{static_cast<int>(p), size, isPortrait(p) ? pack(accent) : 0u};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    const auto rgba = drawPicture(p, size, accent);
    it = entries_.emplace(key, Entry{atlas_.upload(size, size, rgba.data(), size * 4), 0}).first;
  } else {
    atlas_.settle(it->second.image);
  }
  it->second.lastUsed = frame_;
  return it->second.image;
}

void PictureCache::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  dropUnusedTextures(entries_, atlas_, frame_, kKeepFrames);
}

}  // namespace backend
