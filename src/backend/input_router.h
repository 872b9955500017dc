#pragma once
// A player's input into the engine, the same on every platform (each
// platform file turns its own events into these calls): pointer presses
// reach the topmost pressable button (a button fires when the pointer is
// lifted over the button it went down on), one pointer at a time (a second
// finger, or the mouse while a finger is down, is ignored), keys become
// engine key presses, and the keyboard can walk the buttons and press the
// focused one. Hiding the game (minimised, unfocused, in the background)
// pauses the app.
#include <cstdint>
#include <optional>

#include "backend/ui_renderer.h"

namespace engine {
class Engine;
class Button;
}  // namespace engine

namespace backend {

enum class Pointer : std::uint8_t { Mouse, Touch };

// What a key does, whichever key the platform maps to it.
enum class Control : std::uint8_t {
  Slap,      // Space: the tap surface
  Back,      // Escape, the phone's back key or gesture
  Next,      // Tab
  Previous,  // Shift+Tab
  Left,
  Right,
  Up,
  Down,   // arrows: the nearest button that way
  Press,  // Enter: the focused button (the first Enter only shows the focus)
};

enum class Hidden : std::uint8_t { Minimised, Unfocused, Background };

class InputRouter {
 public:
  // Called when the app goes to the background (true) or comes back (false).
  using PauseHandler = void (*)(bool paused, void* context);

  explicit InputRouter(engine::Engine& engine) : engine_(engine) {}
  void setPauseHandler(PauseHandler handler, void* context) {
    onPause_ = handler;
    pauseContext_ = context;
  }

  // Positions are in the 1080 x 1920 layout; `finger` tells touches apart.
  void pointerDown(Pointer kind, std::int64_t finger, float refX, float refY);
  void pointerUp(Pointer kind, std::int64_t finger, float refX, float refY);
  void control(Control c);
  void setHidden(Hidden why, bool hidden);
  void quit();

  PointerLook look() const;
  bool appPaused() const { return minimised_ || unfocused_ || background_; }

 private:
  void press(float refX, float refY);
  void release(float refX, float refY);
  // Moves the focus and says where it went.
  void moveFocus(int dx, int dy, bool tabOrder, bool backwards);
  void moveFocusFrom(int dx, int dy, bool tabOrder, bool backwards);
  void updatePause();
  engine::Button* focused() const;

  engine::Engine& engine_;
  std::uint64_t held_ = 0;              // the button the pointer went down on
  std::optional<std::int64_t> finger_;  // the finger that owns the pointer
  bool mouseDown_ = false;
  std::uint64_t focus_ = 0;
  bool minimised_ = false, unfocused_ = false, background_ = false, reportedPause_ = false;
  PauseHandler onPause_ = nullptr;
  void* pauseContext_ = nullptr;
};

}  // namespace backend
