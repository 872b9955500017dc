#pragma once
// The page's touches, mouse and keys into the shared input router. A touch
// is the phone's tap and the first finger owns the pointer (the router
// ignores other fingers until it lifts). The mouse events a browser makes up
// from a touch never count twice: the touch handlers cancel them, and a
// mouse press right after a touch is dropped as well. Escape and the
// browser's back gesture are the phone's back key; Space slaps; Tab, the
// arrows and Enter walk and press the buttons. A hidden page is the app in
// the background.
#include <cstdint>

#include "backend/input_router.h"
#include "backend/viewport.h"

namespace backend {

enum class TouchPhase : std::uint8_t { Start, End, Cancel };

class BrowserInput {
 public:
  explicit BrowserInput(engine::Engine& engine) : router_(engine) {}
  void setPauseHandler(InputRouter::PauseHandler handler, void* context) { router_.setPauseHandler(handler, context); }

  // Positions are framebuffer pixels from the canvas's top-left.
  void touch(TouchPhase phase, long finger, float x, float y, double nowMs, const Viewport& view);
  void mouse(bool down, float x, float y, double nowMs, const Viewport& view);
  // `code` is the key's KeyboardEvent.code; true when it is one of the game's
  // (the page then keeps it from the browser).
  bool key(const char* code, bool shift);
  void back() { router_.control(Control::Back); }
  void setHidden(bool hidden) { router_.setHidden(Hidden::Background, hidden); }

  PointerLook look() const { return router_.look(); }

 private:
  // How long after a touch a mouse press is taken to be made up from it.
  static constexpr double kMouseAfterTouchMs = 800;
  InputRouter router_;
  double lastTouchMs_ = -1e9;
};

}  // namespace backend
