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

TextImage TextureAtlas::upload(int w, int h, const std::uint8_t* rgba, int pitch) {
  TextImage img;
  img.w = w;
  img.h = h;
  std::vector<std::uint8_t> store;
  const std::uint8_t* pixels = packed(w, h, rgba, pitch, store);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (w <= kLargestW && h <= kLargestH)
    if (auto slot = packer_.place(w, h)) {
      if (!texture_) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        nearest();
      }
      glBindTexture(GL_TEXTURE_2D, texture_);
      glTexSubImage2D(GL_TEXTURE_2D, 0, slot->x, slot->y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
      img.texture = texture_;
      img.x = slot->x;
      img.y = slot->y;
      img.texW = img.texH = kSize;
      img.ownTexture = false;
      return img;
    }
  glGenTextures(1, &img.texture);
  glBindTexture(GL_TEXTURE_2D, img.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  nearest();
  img.texW = w;
  img.texH = h;
  return img;
}

void TextureAtlas::release(const TextImage& image) {
  if (!image.texture) return;
  if (image.ownTexture) {
    glDeleteTextures(1, &image.texture);
    return;
  }
  packer_.free({image.x, image.y, image.w, image.h});
}

}  // namespace backend
