#include "backend/desktop_input.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui.h"

namespace backend {
namespace {

struct Candidate {
  engine::Button* button;
  float cx, cy;
};

// Buttons a keyboard user can reach: pressable, not answering a key of their
// own (the tap surface has Space), and really on top at their centre.
std::vector<Candidate> reachable(const engine::Engine& e) {
  std::vector<Candidate> out;
  for (engine::Button* b : e.findObjectsOfType<engine::Button>()) {
    if (b->shortcut || !b->canPress()) continue;
    auto* rt = b->gameObject().getComponent<engine::RectTransform>();
    if (!rt) continue;
    const engine::Rect r = rt->worldRect();
    const float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
    if (engine::UiInput::buttonAt(cx, cy) != b) continue;
    out.push_back({b, cx, cy});
  }
  // Reading order: rows from the top, then left to right.
  std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
    if (std::fabs(a.cy - b.cy) > 40) return a.cy < b.cy;
    return a.cx < b.cx;
  });
  return out;
}

}  // namespace

void InputRouter::handle(const SDL_Event& ev, const Viewport& view, int windowW, int windowH) {
  const float sx = windowW > 0 ? static_cast<float>(view.drawableW) / static_cast<float>(windowW) : 1;
  const float sy = windowH > 0 ? static_cast<float>(view.drawableH) / static_cast<float>(windowH) : 1;
  float rx = 0, ry = 0;
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT || finger_) return;
      view.toReference(static_cast<float>(ev.button.x) * sx, static_cast<float>(ev.button.y) * sy, rx, ry);
      mouseDown_ = true;
      pointerDown(rx, ry);
      return;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT || !mouseDown_) return;
      view.toReference(static_cast<float>(ev.button.x) * sx, static_cast<float>(ev.button.y) * sy, rx, ry);
      mouseDown_ = false;
      pointerUp(rx, ry);
      return;
    case SDL_FINGERDOWN:
      if (finger_ || mouseDown_) return;  // one pointer at a time
      finger_ = ev.tfinger.fingerId;
      view.toReference(ev.tfinger.x * static_cast<float>(view.drawableW), ev.tfinger.y * static_cast<float>(view.drawableH), rx, ry);
      pointerDown(rx, ry);
      return;
    case SDL_FINGERUP:
      if (!finger_ || *finger_ != ev.tfinger.fingerId) return;
      finger_.reset();
      view.toReference(ev.tfinger.x * static_cast<float>(view.drawableW), ev.tfinger.y * static_cast<float>(view.drawableH), rx, ry);
      pointerUp(rx, ry);
      return;
    case SDL_KEYDOWN:
      if (ev.key.repeat) return;
      key(ev.key.keysym.sym, (ev.key.keysym.mod & KMOD_SHIFT) != 0);
      return;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
        default: return;
      }
      updatePause();
      return;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      background_ = true;
      updatePause();
      return;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      updatePause();
      return;
    case SDL_QUIT:
      engine_.quit();
      return;
    default:
      return;
  }
}

void InputRouter::pointerDown(float x, float y) {
  engine::Button* b = engine::UiInput::buttonAt(x, y);
  held_ = b ? b->gameObject().id() : 0;
}

void InputRouter::pointerUp(float x, float y) {
  const std::uint64_t down = held_;
  held_ = 0;
  engine::Button* b = engine::UiInput::buttonAt(x, y);
  // Lifting elsewhere cancels, as on a phone.
  if (b && down && b->gameObject().id() == down) b->press();
}

void InputRouter::key(SDL_Keycode code, bool shift) {
  switch (code) {
    case SDLK_SPACE:
      engine::Input::pressKey(engine::Key::Space);
      engine::UiInput::pressShortcut(engine::Key::Space);
      return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      engine::Input::pressKey(engine::Key::Escape);
      return;
    case SDLK_TAB: moveFocus(0, 0, true, shift); return;
    case SDLK_LEFT: moveFocus(-1, 0, false, false); return;
    case SDLK_RIGHT: moveFocus(1, 0, false, false); return;
    case SDLK_UP: moveFocus(0, -1, false, false); return;
    case SDLK_DOWN: moveFocus(0, 1, false, false); return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (engine::Button* b = focused()) {
        b->press();
      } else {
        moveFocus(0, 0, true, false);
      }
      return;
    default:
      return;
  }
}

engine::Button* InputRouter::focused() const {
  if (!focus_) return nullptr;
  for (const Candidate& c : reachable(engine_))
    if (c.button->gameObject().id() == focus_) return c.button;
  return nullptr;
}

void InputRouter::moveFocus(int dx, int dy, bool tabOrder, bool backwards) {
  const auto list = reachable(engine_);
  if (list.empty()) {
    focus_ = 0;
    return;
  }
  int at = -1;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].button->gameObject().id() == focus_) at = static_cast<int>(i);
  if (at < 0) {  // nothing focused yet: start at the first button
    focus_ = list.front().button->gameObject().id();
    return;
  }
  if (tabOrder) {
    const int n = static_cast<int>(list.size());
    focus_ = list[static_cast<std::size_t>((at + (backwards ? n - 1 : 1)) % n)].button->gameObject().id();
    return;
  }
  // The nearest button in the arrow's direction, preferring those straight ahead.
  const Candidate& from = list[static_cast<std::size_t>(at)];
  float best = 1e30f;
  for (const Candidate& c : list) {
    const float ox = c.cx - from.cx, oy = c.cy - from.cy;
    const float along = ox * static_cast<float>(dx) + oy * static_cast<float>(dy);
    if (along <= 1) continue;
    const float across = std::fabs(ox * static_cast<float>(dy) - oy * static_cast<float>(dx));
    const float score = along + 2.5f * across;
    if (score < best) {
      best = score;
      focus_ = c.button->gameObject().id();
    }
  }
}

PointerLook InputRouter::look() const {
  PointerLook l;
  l.heldButton = held_;
  if (focus_)
    if (const engine::GameObject* o = engine_.byId(focus_))
      if (auto* b = o->getComponent<engine::Button>(); b && b->canPress()) l.focusedButton = focus_;
  return l;
}

void InputRouter::updatePause() {
  const bool now = appPaused();
  if (now == reportedPause_) return;
  reportedPause_ = now;
  engine_.setApplicationPaused(now);
  if (onPause_) onPause_(now, pauseContext_);
}

}  // namespace backend
