#pragma once
// Places rectangles in one large texture, in shelves (rows of one height,
// filled left to right), and takes them back: a freed place is reused by a
// later rectangle of about its size, as the labels that change every frame
// (the power meter's number) come and go with much the same size.
#include <optional>
#include <vector>

namespace backend {

struct AtlasSlot {
  int x = 0, y = 0, w = 0, h = 0;
};

class AtlasPacker {
 public:
  AtlasPacker(int width, int height) : width_(width), height_(height) {}
  // A place for w x h texels, kept a texel apart from its neighbours; none
  // when the texture is full.
  std::optional<AtlasSlot> place(int w, int h);
  void free(const AtlasSlot& slot);
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Span {
    int x, w;
  };
  struct Shelf {
    int y, h;
    int end = 0;              // first free column after the last place
    std::vector<Span> freed;  // places given back, left of `end`
  };
  int width_, height_;
  int bottom_ = 0;  // first row below the last shelf
  std::vector<Shelf> shelves_;
};

}  // namespace backend
