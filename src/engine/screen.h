#pragma once
// The screen the UI is laid out on: its size in pixels and the safe area (the
// part not under a notch, rounded corners or a system bar). The UI is
// authored in 1080 x 1920 layout units; the layout scale is chosen so that
// the whole reference rectangle fits inside the safe area, and the rest of the
// screen (a taller phone, a landscape one) adds layout units round it. How
// objects use that extra room is their RectTransform's anchors (engine/ui.h).
// The window sets the size from its framebuffer; headless runs from
// --width and --height.
#include "engine/math.h"

namespace engine {

inline constexpr float kReferenceWidth = 1080.0f;
inline constexpr float kReferenceHeight = 1920.0f;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  // They share some area (touching edges do not count).
  bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Pixels of the screen's edges that the UI keeps clear of.
struct Insets {
  float top = 0, bottom = 0, left = 0, right = 0;
};

class Screen {
 public:
  void setSize(int widthPx, int heightPx);
  void setSafeArea(Insets pixels);
  // Screen pixels per CSS pixel (a browser's device pixel ratio, a window's
  // high-density factor); 1 unless the backend says otherwise. Sizes a
  // finger or an eye cares about (a 44 px tap target, 12 px text) are in CSS
  // pixels.
  void setPixelRatio(float ratio);
  float pixelRatio() const { return ratio_; }
  // How much larger than authored every label is drawn (the player's text
  // size: 1, 1.25 or 1.5); a label still shrinks to fit its box.
  void setTextScale(float scale) { textScale_ = scale > 0.5f && scale < 3.0f ? scale : 1.0f; }
  float textScale() const { return textScale_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Insets safeInsets() const { return insets_; }

  // Screen pixels per layout unit.
  float scale() const { return scale_; }
  // CSS pixels per layout unit.
  float cssScale() const { return scale_ / ratio_; }
  // Held sideways or squat: wider than tall and too small for the upright
  // layout to keep its texts and tap targets at their least readable size
  // (the game is authored so that 360 CSS px of width is just enough).
  bool tooSmallSideways() const;
  // The whole screen and its safe part, in layout units from the top-left.
  Rect canvas() const;
  Rect safeArea() const;
  Rect toPixels(const Rect& units) const;
  void toUnits(float px, float py, float& x, float& y) const;

 private:
  void update();
  int width_ = static_cast<int>(kReferenceWidth), height_ = static_cast<int>(kReferenceHeight);
  Insets insets_;
  float scale_ = 1;
  float ratio_ = 1;
  float textScale_ = 1;
};

// The least CSS pixels per layout unit the upright layout is made for: 360 CSS
// px across the 1080 units of the reference width.
inline constexpr float kLeastReadableCssScale = 360.0f / kReferenceWidth;

}  // namespace engine
