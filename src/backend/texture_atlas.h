#pragma once
// One texture for the labels and pictures of the UI, so that a frame's
// images are drawn with few texture binds and join into few draws. What does
// not fit (very large, or the atlas full) gets a texture of its own.
#include <GLES3/gl3.h>

#include <cstdint>

#include "backend/atlas_packer.h"

namespace backend {

struct TextImage {
  GLuint texture = 0;
  int w = 0, h = 0;  // pixels
  int shadow = 0;    // rows of a label's shadow under its text (h includes them)
  // Where in the texture: texel x, y of the top-left and the texture's size
  // (a texture of its own: 0, 0 and w, h).
  int x = 0, y = 0, texW = 0, texH = 0;
  bool ownTexture = true;
};

class TextureAtlas {
 public:
  TextureAtlas();
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // w x h RGBA pixels (rows `pitch` bytes apart, top row first) placed in
  // the atlas or, when they do not fit, a texture of their own.
  TextImage upload(int w, int h, const std::uint8_t* rgba, int pitch);
  // Gives the image's place (or its own texture) back.
  void release(const TextImage& image);

 private:
  GLuint texture_ = 0;
  AtlasPacker packer_;
};

}  // namespace backend
