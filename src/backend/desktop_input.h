#pragma once
// The desktop window's events into the shared input router: mouse, fingers,
// keys, and the window being minimised, unfocused or sent to the background.
// A touch and the mouse event SDL makes from it count once.
#include <SDL2/SDL_events.h>

#include "backend/input_router.h"
#include "backend/viewport.h"

namespace backend {

class DesktopInput {
 public:
  explicit DesktopInput(engine::Engine& engine) : router_(engine) {}
  void setPauseHandler(InputRouter::PauseHandler handler, void* context) { router_.setPauseHandler(handler, context); }

  // `view` maps the event's position to the layout; `windowW/H` are the
  // window's size in its own units (mouse events), which may differ from the
  // framebuffer on high-density screens.
  void handle(const SDL_Event& event, const Viewport& view, int windowW, int windowH);

  PointerLook look() const { return router_.look(); }
  bool appPaused() const { return router_.appPaused(); }

 private:
  InputRouter router_;
};

}  // namespace backend
