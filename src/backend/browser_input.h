#pragma once
// The page's touches, mouse and keys into the game. A touch is the phone's
// tap: the first finger owns the pointer and every other finger is ignored
// until it lifts. The browser's mouse events made up from a touch never
// count twice (the touch handlers cancel them, and a mouse press right after
// a touch is dropped as well). A button fires when the pointer lifts over
// the button it went down on, as on a phone. Escape and the browser's back
// gesture are the phone's back key; Space slaps.
#include <cstdint>
#include <optional>

#include "backend/ui_renderer.h"
#include "backend/viewport.h"

namespace backend {

class BrowserInput {
 public:
  // Positions are framebuffer pixels from the canvas's top-left.
  void touchDown(long finger, float x, float y, double nowMs, const Viewport& view);
  void touchUp(long finger, float x, float y, double nowMs, const Viewport& view);
  void touchCancel(long finger, double nowMs);
  void mouseDown(float x, float y, double nowMs, const Viewport& view);
  void mouseUp(float x, float y, double nowMs, const Viewport& view);
  // True when the key is one of the game's (the page then keeps it).
  static bool key(const char* code);
  static void back();

  PointerLook look() const;
  bool fingerDown() const { return finger_.has_value(); }

 private:
  bool touchedRecently(double nowMs) const { return lastTouchMs_ > 0 && nowMs - lastTouchMs_ < kMouseAfterTouchMs; }
  void down(float x, float y, const Viewport& view);
  void up(float x, float y, const Viewport& view);

  // How long after a touch a mouse press is taken to be made up from it.
  static constexpr double kMouseAfterTouchMs = 800;
  std::optional<long> finger_;
  bool mouseDown_ = false;
  double lastTouchMs_ = 0;
  std::uint64_t held_ = 0;  // the button the pointer went down on
};

}  // namespace backend
