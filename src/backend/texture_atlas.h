#pragma once
// One texture for the labels and pictures of the UI, so that a frame's
// images are drawn with few texture binds and join into few draws. What does
// not fit (very large, or the atlas full) gets a texture of its own.
//
// Writing into a texture that frames still being drawn read makes a software
// rasteriser wait until they are drawn. On a platform that says when the
// driver has caught up (caughtUp()), a new image that comes while frames are
// in flight gets a texture of its own, and moves into the atlas after the
// next catch-up (settle()).
#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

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
  // Moves an image that waits for the atlas into it, when no frame in flight
  // reads the atlas; `image` is then its new place.
  void settle(TextImage& image);
  // Gives the image's place (or its own texture) back.
  void release(const TextImage& image);

  // A frame that reads the atlas has gone to the driver.
  void frameIssued() { inFlight_ = true; }
  // The driver has drawn every frame issued so far (the platform waited for it).
  void caughtUp() {
    tellsCatchUps_ = true;
    inFlight_ = false;
  }

 private:
  bool idle() const { return !tellsCatchUps_ || !inFlight_; }
  TextImage place(int w, int h, const std::uint8_t* pixels);
  GLuint texture_ = 0;
  AtlasPacker packer_;
  bool tellsCatchUps_ = false, inFlight_ = false;
  // Images in a texture of their own that fit the atlas, by that texture:
  // their pixels, for the move.
  std::unordered_map<GLuint, std::vector<std::uint8_t>> waiting_;
};

}  // namespace backend
