#pragma once
// Named pictures as textures, drawn at the pixel size they are shown at and
// kept while in use (a bar's icon is drawn once, not every frame).
#include <cstdint>
#include <map>
#include <tuple>

#include "backend/pictures.h"
#include "backend/text_cache.h"

namespace backend {

class PictureCache {
 public:
  explicit PictureCache(TextureAtlas& atlas) : atlas_(atlas) {}
  ~PictureCache();
  const TextImage& get(Picture p, int size, const engine::Color& accent);
  void endFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  using Key = std::tuple<int, int, std::uint32_t>;
  using Entry = CachedTexture;
  TextureAtlas& atlas_;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace backend
