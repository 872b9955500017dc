#pragma once
// Where the 1080 x 1920 portrait layout sits in the window: the largest
// rectangle of that shape, centred, with bars on the other sides.
#include "engine/ui.h"

namespace backend {

struct Viewport {
  int drawableW = 0, drawableH = 0;  // framebuffer pixels
  float x = 0, y = 0, w = 0, h = 0;  // the layout's area, pixels from the top-left
  float scale = 1;                   // framebuffer pixels per reference pixel

  static Viewport fit(int drawableW, int drawableH) {
    Viewport v;
    v.drawableW = drawableW;
    v.drawableH = drawableH;
    const float sx = static_cast<float>(drawableW) / engine::kReferenceWidth;
    const float sy = static_cast<float>(drawableH) / engine::kReferenceHeight;
    v.scale = sx < sy ? sx : sy;
    v.w = engine::kReferenceWidth * v.scale;
    v.h = engine::kReferenceHeight * v.scale;
    v.x = (static_cast<float>(drawableW) - v.w) * 0.5f;
    v.y = (static_cast<float>(drawableH) - v.h) * 0.5f;
    return v;
  }
  // Framebuffer pixel (from the top-left) to reference-layout coordinates.
  void toReference(float px, float py, float& rx, float& ry) const {
    rx = (px - x) / scale;
    ry = (py - y) / scale;
  }
  // Reference rectangle to framebuffer pixels from the top-left.
  engine::Rect toPixels(const engine::Rect& r) const {
    return {x + r.x * scale, y + r.y * scale, r.w * scale, r.h * scale};
  }
};

}  // namespace backend
