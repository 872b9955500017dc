#pragma once
// The window's framebuffer and the engine's screen layout on it: the UI and
// the 3D view cover the whole framebuffer, laid out by the engine's Screen
// (layout units to pixels, the safe area).
#include "engine/screen.h"

namespace backend {

struct Viewport {
  int drawableW = 0, drawableH = 0;  // framebuffer pixels
  float x = 0, y = 0, w = 0, h = 0;  // the drawn area, pixels from the top-left
  float scale = 1;                   // framebuffer pixels per layout unit

  static Viewport fit(const engine::Screen& screen) {
    Viewport v;
    v.drawableW = screen.width();
    v.drawableH = screen.height();
    v.w = static_cast<float>(v.drawableW);
    v.h = static_cast<float>(v.drawableH);
    v.scale = screen.scale();
    return v;
  }
  static Viewport fit(int drawableW, int drawableH) {
    engine::Screen s;
    s.setSize(drawableW, drawableH);
    return fit(s);
  }
  // Framebuffer pixel (from the top-left) to layout units.
  void toReference(float px, float py, float& rx, float& ry) const {
    rx = (px - x) / scale;
    ry = (py - y) / scale;
  }
  // Layout rectangle to framebuffer pixels from the top-left.
  engine::Rect toPixels(const engine::Rect& r) const {
    return {x + r.x * scale, y + r.y * scale, r.w * scale, r.h * scale};
  }
};

}  // namespace backend
