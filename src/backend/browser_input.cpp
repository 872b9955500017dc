#include "backend/browser_input.h"

#include <cstring>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui.h"

namespace backend {

void BrowserInput::down(float x, float y, const Viewport& view) {
  float rx = 0, ry = 0;
  view.toReference(x, y, rx, ry);
  engine::Button* b = engine::UiInput::buttonAt(rx, ry);
  held_ = b ? b->gameObject().id() : 0;
}

void BrowserInput::up(float x, float y, const Viewport& view) {
  float rx = 0, ry = 0;
  view.toReference(x, y, rx, ry);
  const std::uint64_t wentDownOn = held_;
  held_ = 0;
  engine::Button* b = engine::UiInput::buttonAt(rx, ry);
  if (b && wentDownOn && b->gameObject().id() == wentDownOn) b->press();
}

void BrowserInput::touchDown(long finger, float x, float y, double nowMs, const Viewport& view) {
  lastTouchMs_ = nowMs;
  if (finger_ || mouseDown_) return;  // one pointer at a time
  finger_ = finger;
  down(x, y, view);
}

void BrowserInput::touchUp(long finger, float x, float y, double nowMs, const Viewport& view) {
  lastTouchMs_ = nowMs;
  if (!finger_ || *finger_ != finger) return;
  finger_.reset();
  up(x, y, view);
}

void BrowserInput::touchCancel(long finger, double nowMs) {
  lastTouchMs_ = nowMs;
  if (!finger_ || *finger_ != finger) return;
  finger_.reset();
  held_ = 0;  // the browser took the gesture over: nothing is pressed
}

void BrowserInput::mouseDown(float x, float y, double nowMs, const Viewport& view) {
  if (finger_ || touchedRecently(nowMs)) return;
  mouseDown_ = true;
  down(x, y, view);
}

void BrowserInput::mouseUp(float x, float y, double nowMs, const Viewport& view) {
  if (!mouseDown_ || touchedRecently(nowMs)) return;
  mouseDown_ = false;
  up(x, y, view);
}

bool BrowserInput::key(const char* code) {
  if (std::strcmp(code, "Space") == 0) {
    engine::Input::pressKey(engine::Key::Space);
    engine::UiInput::pressShortcut(engine::Key::Space);
    return true;
  }
  if (std::strcmp(code, "Escape") == 0) {
    back();
    return true;
  }
  return false;
}

void BrowserInput::back() { engine::Input::pressKey(engine::Key::Escape); }

PointerLook BrowserInput::look() const {
  PointerLook l;
  l.heldButton = held_;
  return l;
}

}  // namespace backend
