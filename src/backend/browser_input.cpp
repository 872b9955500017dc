/*
 * Page positions go through the viewport into reference coordinates, and key codes through a table
 * into controls, before either reaches the shared router. The time of the last touch links touch
 * to mouse: mouse events close behind a touch are dropped.
 */
#include "backend/browser_input.h"

#include <cstring>

namespace backend {
namespace {

struct KeyName {
  const char* code;
  Control control;
};
constexpr KeyName kKeys[] = {
    {"Space", Control::Slap},     {"Escape", Control::Back},      {"BrowserBack", Control::Back},
    {"ArrowLeft", Control::Left}, {"ArrowRight", Control::Right}, {"ArrowUp", Control::Up},
    {"ArrowDown", Control::Down}, {"Enter", Control::Press},      {"NumpadEnter", Control::Press},
};

// Far outside the layout: lifting there presses nothing.
constexpr float kNowhere = -1e6f;

}  // namespace

void BrowserInput::touch(TouchPhase phase, long finger, float x, float y, double nowMs, const Viewport& view) {
  // Set on the lift and the cancel too, so the wait runs from the end of a long press, not its
  // start.
  lastTouchMs_ = nowMs;
  float rx = 0, ry = 0;
  view.toReference(x, y, rx, ry);
  switch (phase) {
    case TouchPhase::Start: router_.pointerDown(Pointer::Touch, finger, rx, ry); return;
    case TouchPhase::End: router_.pointerUp(Pointer::Touch, finger, rx, ry); return;
    // The browser took the gesture over: the finger is gone, nothing is pressed.
    case TouchPhase::Cancel: router_.pointerUp(Pointer::Touch, finger, kNowhere, kNowhere); return;
  }
}

void BrowserInput::mouse(bool down, float x, float y, double nowMs, const Viewport& view) {
  // After a touch at 1000 ms, a mouse event at 1799 is dropped and one at 1800 passes.
  if (nowMs - lastTouchMs_ < kMouseAfterTouchMs) return;
  float rx = 0, ry = 0;
  view.toReference(x, y, rx, ry);
  if (down)
    router_.pointerDown(Pointer::Mouse, 0, rx, ry);
  else
    router_.pointerUp(Pointer::Mouse, 0, rx, ry);
}

bool BrowserInput::key(const char* code, bool shift) {
  if (std::strcmp(code, "Tab") == 0) {
    router_.control(shift ? Control::Previous : Control::Next);
    return true;
  }
  // Shift changes nothing for these keys; only Tab reads it, for its direction.
  for (const KeyName& k : kKeys)
    if (std::strcmp(code, k.code) == 0) {
      router_.control(k.control);
      return true;
    }
  return false;
}

}  // namespace backend
