#pragma once
// Labels drawn in the bundled DejaVu Sans at the window's own pixel size (so
// they stay crisp when the window grows), white with the coverage in alpha,
// in the UI's texture atlas while in use.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "backend/font.h"
#include "backend/texture_atlas.h"
#include "engine/ui.h"

namespace backend {

// A cached texture and the frame it was last drawn in.
struct CachedTexture {
  TextImage image;
  std::uint64_t lastUsed = 0;
};

// Gives back the images of a cache (any map to CachedTexture) that have not
// been drawn for more frames than `keepFrames(entry)` says.
template <class Map, class Keep>
void dropUnusedTexturesBy(Map& cache, TextureAtlas& atlas, std::uint64_t frame, Keep keepFrames) {
  for (auto it = cache.begin(); it != cache.end();) {
    if (frame - it->second.lastUsed > keepFrames(it->second)) {
      atlas.release(it->second.image);
      it = cache.erase(it);
    } else {
      ++it;
    }
  }
}
// The same, keeping every image keepFrames frames.
template <class Map>
void dropUnusedTextures(Map& cache, TextureAtlas& atlas, std::uint64_t frame, std::uint64_t keepFrames) {
  dropUnusedTexturesBy(cache, atlas, frame, [&](const CachedTexture&) { return keepFrames; });
}

class TextCache {
 public:
  explicit TextCache(TextureAtlas& atlas) : atlas_(atlas) {}
  // Reads the bundled faces (regular and bold); false with the reason.
  bool open(std::string& error);
  ~TextCache();

  // The label fitted into a box of boxW x boxH pixels: wrapped at the box's
  // width and made smaller until it fits (boxW <= 0: no box). With `shadow`
  // > 0 the texture holds the label's soft shadow too, that many rows lower,
  // so that a light label is one draw. Null image for empty text or when no
  // font is open.
  const TextImage& get(const std::string& text, float pixelSize, bool bold, engine::TextAlign align, int boxW, int boxH,
                       int shadow = 0);
  // Drops textures not used for a while; call once a frame.
  void endFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  using Entry = CachedTexture;
  TextImage render(const std::string& text, int pixelSize, bool bold, engine::TextAlign align, int boxW, int boxH,
                   int shadow);
  TextureAtlas& atlas_;
  Font regular_, bold_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
  TextImage none_;
};

}  // namespace backend
