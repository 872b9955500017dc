#pragma once
// Window events into the engine: pointer presses reach the topmost pressable
// button (a button fires when the pointer is lifted over the button it went
// down on), keys become engine key presses, and the keyboard can walk the
// buttons (Tab, arrows) and press the focused one (Enter). A touch and the
// mouse event SDL makes from it count once; a second finger is ignored while
// the first is down. Minimising or leaving the window pauses the app.
#include <SDL2/SDL_events.h>

#include <cstdint>
#include <optional>

#include "backend/ui_renderer.h"
#include "backend/viewport.h"

namespace engine {
class Engine;
class Button;
}  // namespace engine

namespace backend {

class InputRouter {
 public:
  // Called when the app goes to the background (true) or comes back (false).
  using PauseHandler = void (*)(bool paused, void* context);

  explicit InputRouter(engine::Engine& engine) : engine_(engine) {}
  void setPauseHandler(PauseHandler handler, void* context) { onPause_ = handler; pauseContext_ = context; }

  // `view` maps the event's position to the layout; `windowW/H` are the
  // window's size in its own units (mouse events), which may differ from the
  // framebuffer on high-density screens.
  void handle(const SDL_Event& event, const Viewport& view, int windowW, int windowH);

  PointerLook look() const;
  bool appPaused() const { return minimised_ || unfocused_ || background_; }

 private:
  void pointerDown(float refX, float refY);
  void pointerUp(float refX, float refY);
  void key(SDL_Keycode code, bool shift);
  void moveFocus(int dx, int dy, bool tabOrder, bool backwards);
  void updatePause();
  engine::Button* focused() const;

  engine::Engine& engine_;
  std::uint64_t held_ = 0;                   // the button the pointer went down on
  std::optional<SDL_FingerID> finger_;       // the finger that owns the pointer
  bool mouseDown_ = false;
  std::uint64_t focus_ = 0;
  bool minimised_ = false, unfocused_ = false, background_ = false, reportedPause_ = false;
  PauseHandler onPause_ = nullptr;
  void* pauseContext_ = nullptr;
};

}  // namespace backend
