/*
 * Sorts SDL events into calls on the input router. Pointer positions go through drawable pixels
 * and Viewport::toReference() into layout units, key presses become controls, and window or app
 * events set or clear one of three reasons for being hidden. Which pointer is down, what has focus
 * and whether the app is paused are all kept in the router, not here.
 */
#include "backend/desktop_input.h"

namespace backend {
namespace {

bool toControl(SDL_Keycode code, bool shift, Control& out) {
  switch (code) {
    case SDLK_SPACE: out = Control::Slap; return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: out = Control::Back; return true;
    case SDLK_TAB: out = shift ? Control::Previous : Control::Next; return true;
    case SDLK_LEFT: out = Control::Left; return true;
    case SDLK_RIGHT: out = Control::Right; return true;
    case SDLK_UP: out = Control::Up; return true;
    case SDLK_DOWN: out = Control::Down; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: out = Control::Press; return true;
    default: return false;
  }
}

}  // namespace

void DesktopInput::handle(const SDL_Event& ev, const Viewport& view, int windowW, int windowH) {
  // Mouse positions come in window units, but the viewport works in drawable pixels: a window 400
  // wide with 800 drawable pixels gives sx = 2, so a click at 100 becomes 200. A size of 0 falls
  // back to a factor of 1 instead of dividing by it.
  const float sx = windowW > 0 ? static_cast<float>(view.drawableW) / static_cast<float>(windowW) : 1;
  const float sy = windowH > 0 ? static_cast<float>(view.drawableH) / static_cast<float>(windowH) : 1;
  float rx = 0, ry = 0;
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return;
      view.toReference(static_cast<float>(ev.button.x) * sx, static_cast<float>(ev.button.y) * sy, rx, ry);
      if (ev.type == SDL_MOUSEBUTTONDOWN)
        router_.pointerDown(Pointer::Mouse, 0, rx, ry);
      else
        router_.pointerUp(Pointer::Mouse, 0, rx, ry);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      // SDL gives finger positions as 0..1 across the window, so the drawable size alone scales
      // them.
      view.toReference(ev.tfinger.x * static_cast<float>(view.drawableW),
                       ev.tfinger.y * static_cast<float>(view.drawableH), rx, ry);
      if (ev.type == SDL_FINGERDOWN)
        router_.pointerDown(Pointer::Touch, ev.tfinger.fingerId, rx, ry);
      else
        router_.pointerUp(Pointer::Touch, ev.tfinger.fingerId, rx, ry);
      return;
    case SDL_KEYDOWN:
      // A held key sends repeats, which are dropped so that one press acts once. c has no value
      // until toControl() returns true.
      if (Control c; !ev.key.repeat && toControl(ev.key.keysym.sym, (ev.key.keysym.mod & KMOD_SHIFT) != 0, c))
        router_.control(c);
      return;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        // Minimised and unfocused are separate flags, so a window that is restored without focus
        // keeps the app paused.
        case SDL_WINDOWEVENT_MINIMIZED: router_.setHidden(Hidden::Minimised, true); return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: router_.setHidden(Hidden::Minimised, false); return;
        case SDL_WINDOWEVENT_FOCUS_LOST: router_.setHidden(Hidden::Unfocused, true); return;
        case SDL_WINDOWEVENT_FOCUS_GAINED: router_.setHidden(Hidden::Unfocused, false); return;
        default: return;
      }
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: router_.setHidden(Hidden::Background, true); return;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: router_.setHidden(Hidden::Background, false); return;
    case SDL_QUIT: router_.quit(); return;
    default: return;
  }
}

}  // namespace backend
