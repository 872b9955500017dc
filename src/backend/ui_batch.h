#pragma once
// The UI's quads of one frame, gathered into as few draws as the picture
// allows. A software rasteriser pays for every draw and for every instruction
// of a shader on every pixel, so a panel is cut into a flat part (most of it)
// and its rounded corners (the only pixels that need the distance shader),
// and a quad joins an earlier draw of its kind when nothing drawn in between
// overlaps it: the picture is the same as drawing everything in order.
// It also pays for every pixel it shades, even one painted over later, so at
// finish() what a later opaque quad covers is left out or cut round, a
// see-through card lying on a see-through panel is drawn in the colour the
// two blend to (and the panel cut round it), and colours under a full-screen
// dim take the dim in themselves where their shader shows them as given.
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/ui.h"

namespace backend {

// One corner of a quad: framebuffer pixels, then what its shader reads.
struct UiVertex {
  float x, y;
  float u, v;                // flat: unused; shape: pixels from the panel's corner; image: texture coordinates
  float r, g, b, a;          // colour (flat: per corner, for the button's shading)
  float w, h, radius, ring;  // shape: the whole panel's size, corner radius, outline width
  float shade, lip;          // shape: button shading and its lip's largest height in pixels
};

enum class UiShader : std::uint8_t { Flat, Shape, Image };

// What see-through panels over the whole screen do to every colour drawn
// under them: c -> c * scale + add. Blending commutes with it, so drawing
// the colours beneath already dimmed gives the picture the panel would,
// without blending a screenful of pixels.
struct UiDim {
  float scale = 1;
  float add[3] = {0, 0, 0};
  bool operator==(const UiDim& o) const {
    return scale == o.scale && add[0] == o.add[0] && add[1] == o.add[1] && add[2] == o.add[2];
  }
  // This dim, then `over` on top of it.
  UiDim under(const UiDim& over) const {
    UiDim d;
    d.scale = over.scale * scale;
    for (int i = 0; i < 3; ++i) d.add[i] = over.scale * add[i] + over.add[i];
    return d;
  }
};

struct UiDraw {
  UiShader shader;
  std::uint32_t texture;     // Image only
  std::size_t first, count;  // vertices in UiBatch::vertices()
  // Flat quads that cover their pixels fully are drawn without blending:
  // a software rasteriser then never reads what is under them.
  bool opaque = false;
  // What the full-screen panels drawn after it still do to its colours in
  // the shader; none when its vertex colours have taken them already.
  UiDim dim;
};

class UiBatch {
 public:
  // Starts an empty frame; `lipPx` is the button lip's largest height.
  // A flat panel that covers all of `screen` (the drawn area in pixels) is
  // not drawn: it dims what came before it (see UiDim).
  void clear(float lipPx, const engine::Rect& screen = {});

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
  const std::vector<UiDraw>& draws() const { return draws_; }
  // What the frame's full-screen panels do to what is drawn before the UI
  // (the 3D view); valid after finish(). A scale of 0 means the view is
  // hidden: only `add` shows.
  const UiDim& beneath() const { return beneath_; }

 private:
  struct Group {  // one draw while gathering: its kind and the quads it holds
    UiShader shader;
    std::uint32_t texture;
    bool opaque;
    std::size_t layer;                 // full-screen panels before it
    std::vector<std::uint32_t> quads;  // indices into quads_
    engine::Rect bounds;
  };
  struct Quad {
    engine::Rect area;
    UiVertex corners[4];  // top-left, top-right, bottom-left, bottom-right
  };
  struct Cover {  // an opaque quad, by its place in the order of the draws
    std::size_t order;
    engine::Rect area;
  };
  struct Placed {  // a quad in the order of the draws
    std::uint32_t quad, group;
    bool blended;          // drawn in `colour`: its own blended over the panel under it
    engine::Color colour;  // as the framebuffer takes it
  };
  void add(UiShader shader, std::uint32_t texture, const Quad& q, bool opaque = false);
  // The flat parts of a panel between rows y0 and y1, split at the lip.
  void flatRows(const engine::Rect& px, const engine::Color& c, float shade, float x0, float x1, float y0, float y1);
  Quad shapeQuad(const engine::Rect& px, const engine::Color& c, float radius, float ring, float shade,
                 const engine::Rect& part) const;

  // A flat, unshaded panel over all of the screen, taken as a dim.
  bool dims(const engine::Rect& px, const engine::Color& c, float radius, float shade);

  float lipPx_ = 6;
  engine::Rect screen_;
  std::vector<UiDim> dims_;     // the frame's full-screen panels, in order
  std::size_t layerStart_ = 0;  // the first group over the latest of them
  UiDim beneath_;
  std::vector<Quad> quads_;
  std::vector<Group> groups_;
  std::vector<UiVertex> vertices_;
  std::vector<UiDraw> draws_;
  // finish()'s working lists, kept so that a frame does not allocate them anew.
  std::vector<Cover> covers_, holes_;
  std::vector<Placed> placed_;
  std::vector<char> takesDim_;
  std::vector<engine::Rect> pieces_, nextPieces_;
};

}  // namespace backend
