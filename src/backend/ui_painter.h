#pragma once
// Draws the UI's primitives in framebuffer pixels (origin top-left): rounded
// panels with an optional button shading, outlines, named pictures and text
// textures. One small shader does all of them.
#include <GLES3/gl3.h>

#include <memory>
#include <string>

#include "backend/pictures.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace backend {

class UiPainter {
 public:
  static std::unique_ptr<UiPainter> create(std::string& error);
  ~UiPainter();

  // Sets the state for a UI pass over the whole framebuffer.
  void begin(int drawableW, int drawableH);
  void end();

  // `shade` 0 is flat; 1 gives the raised look of a button. `clipWidth`
  // keeps only that many pixels from the left (filled images).
  void panel(const engine::Rect& px, const engine::Color& c, float radius, float shade = 0, float clipWidth = 1e9f);
  void outline(const engine::Rect& px, const engine::Color& c, float radius, float width);
  void picture(const engine::Rect& px, Picture pic, const engine::Color& tint, const engine::Color& accent,
               float clipWidth = 1e9f);
  // An alpha-coverage texture, tinted.
  void text(const engine::Rect& px, GLuint texture, const engine::Color& c);

 private:
  UiPainter() = default;
  void rect(const engine::Rect& px);
  GLuint program_ = 0, vao_ = 0, vbo_ = 0;
  GLint uRect_ = -1, uScreen_ = -1, uColor_ = -1, uAccent_ = -1, uRadius_ = -1, uMode_ = -1, uKind_ = -1,
        uShade_ = -1, uClip_ = -1, uRing_ = -1, uTex_ = -1;
};

}  // namespace backend
