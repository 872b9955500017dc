#pragma once
// Draws the UI's primitives in framebuffer pixels (origin top-left): rounded
// panels with an optional button shading, outlines, and textures (labels and
// pictures). The frame's quads are gathered (see UiBatch) and drawn from one
// vertex buffer at end(), with three small shaders: flat colour, the rounded
// shape's distance test (only at corners and outlines), and a tinted texture.
#include <GLES3/gl3.h>

#include <memory>
#include <string>

#include "backend/texture_atlas.h"
#include "backend/ui_batch.h"
#include "backend/ui_cover.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace backend {

class UiPainter {
 public:
  static std::unique_ptr<UiPainter> create(std::string& error);
  // Hands the plain shaders to the driver ahead of create() (startProgram).
  static void startShaders();
  ~UiPainter();

  // Starts a UI pass over the whole framebuffer; `scale` is pixels per
  // reference pixel; `screen` is the drawn area, whose full-screen panels
  // are dims (see UiDim).
  void begin(int drawableW, int drawableH, float scale, const engine::Rect& screen);
  // Closes the pass's gathering: what its dims do to the 3D view under it.
  const UiDim& gathered();
  // With covering on, where the pass's opaque parts paint every pixel
  // (empty when off); valid after gathered().
  void setCovering(bool on) { covering_ = on; }
  const UiCover& cover() const { return cover_; }
  // Draws what the pass gathered, with the GL state (scissor) as it is now.
  void end();

  // With hiding on, the 3D view is not drawn where the UI covers it with
  // opaque colour: hideUnder() writes the opaque parts into the depth buffer
  // at the nearest depth, where the view's depth test drops what lies under
  // them. For a rasteriser that shades every pixel it is given; one that
  // drops work under opaque tiles by itself need not pay for the pass.
  void setHiding(bool on) { hiding_ = on; }
  bool hiding() const { return hiding_; }
  // After the depth buffer is cleared and before the 3D view is drawn.
  void hideUnder();

  // `shade` 0 is flat; 1 gives the raised look of a button.
  void panel(const engine::Rect& px, const engine::Color& c, float radius, float shade = 0) {
    batch_.panel(px, c, radius, shade);
  }
  void outline(const engine::Rect& px, const engine::Color& c, float radius, float width) {
    batch_.outline(px, c, radius, width);
  }
  // An image of the UI's textures tinted by `c`; `clipWidth` keeps only that
  // many pixels from the left.
  void image(const engine::Rect& px, const TextImage& img, const engine::Color& c, float clipWidth = 1e9f) {
    const float tw = static_cast<float>(img.texW), th = static_cast<float>(img.texH);
    batch_.image(px, img.texture, c, clipWidth,
                 {static_cast<float>(img.x) / tw, static_cast<float>(img.y) / th, static_cast<float>(img.w) / tw,
                  static_cast<float>(img.h) / th});
  }

 private:
  UiPainter() = default;
  // Builds programs_[i]: by UiShader, plain (0..2) or under a dim (3..5).
  bool build(int i, std::string& error);
  GLuint programs_[6] = {};
  GLint screen_[6] = {-1, -1, -1, -1, -1, -1};
  GLint dim_[6] = {-1, -1, -1, -1, -1, -1};
  bool failed_ = false;  // the dimmed programs would not build
  bool hiding_ = false;
  bool uploaded_ = false;  // this pass's vertices are in vbo_
  void upload();
  GLuint vao_ = 0, vbo_ = 0;
  GLsizeiptr vboBytes_ = 0;
  int drawableW_ = 1, drawableH_ = 1;
  UiBatch batch_;
  UiCover cover_;
  bool covering_ = false;
};

}  // namespace backend
