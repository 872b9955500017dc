#pragma once
// The UI's quads of one frame, gathered into as few draws as the picture
// allows. A software rasteriser pays for every draw and for every instruction
// of a shader on every pixel, so a panel is cut into a flat part (most of it)
// and its rounded corners (the only pixels that need the distance shader),
// and a quad joins an earlier draw of its kind when nothing drawn in between
// overlaps it: the picture is the same as drawing everything in order.
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/ui.h"

namespace backend {

// One corner of a quad: framebuffer pixels, then what its shader reads.
struct UiVertex {
  float x, y;
  float u, v;            // flat: unused; shape: pixels from the panel's corner; image: texture coordinates
  float r, g, b, a;      // colour (flat: per corner, for the button's shading)
  float w, h, radius, ring;  // shape: the whole panel's size, corner radius, outline width
  float shade, lip;      // shape: button shading and its lip's largest height in pixels
};

enum class UiShader : std::uint8_t { Flat, Shape, Image };

struct UiDraw {
  UiShader shader;
  std::uint32_t texture;  // Image only
  std::size_t first, count;  // vertices in UiBatch::vertices()
  // Flat quads that cover their pixels fully are drawn without blending:
  // a software rasteriser then never reads what is under them.
  bool opaque = false;
};

class UiBatch {
 public:
  // Starts an empty frame; `lipPx` is the button lip's largest height.
  void clear(float lipPx);

  // `shade` 0 is flat; 1 gives the raised look of a button. Rectangles with
  // whole-pixel edges get the flat path for all but their corners.
  void panel(const engine::Rect& px, const engine::Color& c, float radius, float shade);
  void outline(const engine::Rect& px, const engine::Color& c, float radius, float width);
  // A texture shown pixel for pixel, tinted by `c`, keeping `clipWidth` pixels
  // from the left; `uv` is the image's part of the texture (0 to 1).
  void image(const engine::Rect& px, std::uint32_t texture, const engine::Color& c, float clipWidth,
             const engine::Rect& uv = {0, 0, 1, 1});

  // Lays out the frame's vertices (triangles, six per quad) and returns its
  // draws, in order.
  const std::vector<UiDraw>& finish();
  const std::vector<UiVertex>& vertices() const { return vertices_; }

 private:
  struct Group {  // one draw while gathering: its kind and the quads it holds
    UiShader shader;
    std::uint32_t texture;
    bool opaque;
    std::vector<std::uint32_t> quads;  // indices into quads_
    engine::Rect bounds;
  };
  struct Quad {
    engine::Rect area;
    UiVertex corners[4];  // top-left, top-right, bottom-left, bottom-right
  };
  void add(UiShader shader, std::uint32_t texture, const Quad& q, bool opaque = false);
  // The flat parts of a panel between rows y0 and y1, split at the lip.
  void flatRows(const engine::Rect& px, const engine::Color& c, float shade, float x0, float x1, float y0,
                float y1);
  Quad shapeQuad(const engine::Rect& px, const engine::Color& c, float radius, float ring, float shade,
                 const engine::Rect& part) const;

  float lipPx_ = 6;
  std::vector<Quad> quads_;
  std::vector<Group> groups_;
  std::vector<UiVertex> vertices_;
  std::vector<UiDraw> draws_;
};

}  // namespace backend
