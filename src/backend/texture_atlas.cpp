#include "backend/texture_atlas.h"

#include <algorithm>
#include <vector>

namespace backend {
namespace {

constexpr int kSize = 2048;  // every OpenGL ES 3 device has textures this large
// Larger images get their own texture: they are few, and would crowd out
// many small ones.
constexpr int kLargestW = 1200, kLargestH = 512;

// Labels and pictures are drawn pixel for pixel: the nearest texel is the
// same colour as a filtered one, for less work per pixel.
void nearest() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The rows packed tightly, when they are not already.
const std::uint8_t* packed(int w, int h, const std::uint8_t* rgba, int pitch, std::vector<std::uint8_t>& store) {
  if (pitch == w * 4) return rgba;
  store.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    std::copy_n(rgba + static_cast<std::size_t>(y) * pitch, w * 4, &store[static_cast<std::size_t>(y) * w * 4]);
  return store.data();
}

}  // namespace

TextureAtlas::TextureAtlas() : packer_(kSize, kSize) {}

TextureAtlas::~TextureAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

TextImage TextureAtlas::place(int w, int h, const std::uint8_t* pixels) {
  TextImage img;
  const auto slot = packer_.place(w, h);
  if (!slot) return img;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (!texture_) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    nearest();
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, slot->x, slot->y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  img.texture = texture_;
  img.w = w;
  img.h = h;
  img.x = slot->x;
  img.y = slot->y;
  img.texW = img.texH = kSize;
  img.ownTexture = false;
  return img;
}

TextImage TextureAtlas::upload(int w, int h, const std::uint8_t* rgba, int pitch) {
  std::vector<std::uint8_t> store;
  const std::uint8_t* pixels = packed(w, h, rgba, pitch, store);
  const bool fits = w <= kLargestW && h <= kLargestH;
  if (fits && idle())
    if (TextImage img = place(w, h, pixels); img.texture) return img;
  TextImage img;
  img.w = w;
  img.h = h;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glGenTextures(1, &img.texture);
  glBindTexture(GL_TEXTURE_2D, img.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  nearest();
  img.texW = w;
  img.texH = h;
  if (fits && !idle()) {
    if (store.empty()) store.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    waiting_[img.texture] = std::move(store);
  }
  return img;
}

void TextureAtlas::settle(TextImage& image) {
  if (!image.ownTexture || waiting_.empty() || !idle()) return;
  const auto it = waiting_.find(image.texture);
  if (it == waiting_.end()) return;
  TextImage moved = place(image.w, image.h, it->second.data());
  if (!moved.texture) return;  // the atlas is full: it stays where it is
  glDeleteTextures(1, &image.texture);
  waiting_.erase(it);
  moved.shadow = image.shadow;
  image = moved;
}

void TextureAtlas::release(const TextImage& image) {
  if (!image.texture) return;
  if (image.ownTexture) {
    waiting_.erase(image.texture);
    glDeleteTextures(1, &image.texture);
    return;
  }
  packer_.free({image.x, image.y, image.w, image.h});
}

}  // namespace backend
