#pragma once
// Draws the UI's primitives in framebuffer pixels (origin top-left): rounded
// panels with an optional button shading, outlines, and textures (labels and
// pictures). Two small shaders: a software rasteriser pays for every
// instruction of a shader on every pixel it covers.
#include <GLES3/gl3.h>

#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/ui.h"

namespace backend {

class UiPainter {
 public:
  static std::unique_ptr<UiPainter> create(std::string& error);
  ~UiPainter();

  // Sets the state for a UI pass over the whole framebuffer; `scale` is
  // pixels per reference pixel.
  void begin(int drawableW, int drawableH, float scale);
  void end();

  // `shade` 0 is flat; 1 gives the raised look of a button.
  void panel(const engine::Rect& px, const engine::Color& c, float radius, float shade = 0);
  void outline(const engine::Rect& px, const engine::Color& c, float radius, float width);
  // A texture tinted by `c`; `clipWidth` keeps only that many pixels from the left.
  void image(const engine::Rect& px, GLuint texture, const engine::Color& c, float clipWidth = 1e9f);

 private:
  struct Program {
    GLuint id = 0;
    GLint rect = -1, screen = -1, color = -1, radius = -1, shade = -1, clip = -1, ring = -1, tex = -1, lip = -1;
    bool build(const char* fragment, std::string& error);
  };
  UiPainter() = default;
  Program& use(Program& p);
  static void rect(const Program& p, const engine::Rect& px);
  Program shape_, textured_;
  const Program* using_ = nullptr;
  GLuint vao_ = 0, vbo_ = 0;
  float screenW_ = 1, screenH_ = 1, lipPx_ = 6;
};

}  // namespace backend
