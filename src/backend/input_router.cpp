/*
 * Turns pointer, key and window events into engine calls. A press stores the id of the button
 * under the pointer, and the matching lift fires the button only if the same one is still there.
 * Keyboard focus is also stored as an id, with 0 for none, because the list of reachable buttons
 * is rebuilt on each use. The three hidden flags fold into one paused state, and updatePause
 * passes on only its changes.
 */
#include "backend/input_router.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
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

// Buttons a keyboard user can reach: those a finger could press.
std::vector<Candidate> reachable(engine::Engine& e) {
  std::vector<Candidate> out;
  for (engine::Button* b : e.uiInput().touchable()) {
    const engine::Rect r = b->gameObject().getComponent<engine::RectTransform>()->worldRect();
    // The centre of the rectangle stands for the button, both in the sorting and in arrow moves.
    out.push_back({b, r.x + r.w * 0.5f, r.y + r.h * 0.5f});
  }
  // Reading order: rows from the top, then left to right.
  std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
    if (std::fabs(a.cy - b.cy) > 40) return a.cy < b.cy;
    return a.cx < b.cx;
  });
  return out;
}

// What a screen reader says for a button: its caption in sentence case (a
// caption in capitals is read letter by letter by some), else its name in
// words ("BackBtn" is "Back", "OpenSettings" is "Open settings").
std::string spokenName(const engine::GameObject& o) {
  std::string caption;
  // Only direct children are searched, and the first active one with text wins.
  for (const engine::GameObject* c : o.children())
    if (auto* t = c->getComponent<engine::Text>(); t && c->activeSelf() && !t->text.empty()) {
      caption = t->text;
      break;
    }
  std::string words;
  if (!caption.empty()) {
    bool start = true;
    for (char ch : caption) {
      // toupper and tolower are undefined for negative values, which a plain char can hold.
      const auto u = static_cast<unsigned char>(ch);
      words += static_cast<char>(start ? std::toupper(u) : std::tolower(u));
      start = false;
    }
    return words;
  }
  std::string name = o.name;
  // The length test keeps a name that is just "Btn" from becoming empty.
  if (name.size() > 3 && name.compare(name.size() - 3, 3, "Btn") == 0) name.resize(name.size() - 3);
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto u = static_cast<unsigned char>(name[i]);
    // A space goes in only where a capital follows a non-capital, so a run of capitals stays
    // together: "OpenUIPanel" gives "Open uipanel".
    if (i > 0 && std::isupper(u) && !std::isupper(static_cast<unsigned char>(name[i - 1]))) words += ' ';
    words += static_cast<char>(i == 0 ? std::toupper(u) : i > 0 && std::isupper(u) ? std::tolower(u) : name[i]);
  }
  return words;
}

}  // namespace

void InputRouter::pointerDown(Pointer kind, std::int64_t finger, float x, float y) {
  // Either owner blocks a new press, so finger_ and mouseDown_ are never set together.
  if (finger_ || mouseDown_) return;  // one pointer at a time
  if (kind == Pointer::Touch)
    finger_ = finger;
  else
    mouseDown_ = true;
  press(x, y);
}

void InputRouter::pointerUp(Pointer kind, std::int64_t finger, float x, float y) {
  if (kind == Pointer::Touch) {
    // With finger 3 down, a lift of finger 5 ends here and leaves held_ for finger 3.
    if (!finger_ || *finger_ != finger) return;
    finger_.reset();
  } else {
    if (!mouseDown_) return;
    mouseDown_ = false;
  }
  release(x, y);
}

// Each reason has its own flag because they overlap: a window both minimised and unfocused stays
// paused when only one of the two ends.
void InputRouter::setHidden(Hidden why, bool hidden) {
  switch (why) {
    case Hidden::Minimised: minimised_ = hidden; break;
    case Hidden::Unfocused: unfocused_ = hidden; break;
    case Hidden::Background: background_ = hidden; break;
  }
  updatePause();
}

// Closing the window leaves the game as the background does, so what is
// pending is saved before the game ends.
void InputRouter::quit() {
  // This goes straight to the engine, so the pause handler is not called and reportedPause_ keeps
  // its value.
  engine_.setApplicationPaused(true);
  engine_.quit();
}

void InputRouter::press(float x, float y) {
  engine::Button* b = engine_.uiInput().buttonAt(x, y);
  held_ = b ? b->gameObject().id() : 0;
}

void InputRouter::release(float x, float y) {
  const std::uint64_t down = held_;
  // Cleared before the button fires, so a handler that asks for look() sees nothing held, and a
  // cancelled press ends too.
  held_ = 0;
  engine::Button* b = engine_.uiInput().buttonAt(x, y);
  // Lifting elsewhere cancels, as on a phone.
  if (b && down && b->gameObject().id() == down) b->press();
}

void InputRouter::control(Control c) {
  switch (c) {
    case Control::Slap:
      engine_.input().pressKey(engine::Key::Space);
      engine_.uiInput().pressShortcut(engine::Key::Space);
      return;
    case Control::Back: engine_.input().pressKey(engine::Key::Escape); return;
    case Control::Next: moveFocus(0, 0, true, false); return;
    case Control::Previous: moveFocus(0, 0, true, true); return;
    case Control::Left: moveFocus(-1, 0, false, false); return;
    case Control::Right: moveFocus(1, 0, false, false); return;
    case Control::Up: moveFocus(0, -1, false, false); return;
    case Control::Down: moveFocus(0, 1, false, false); return;
    case Control::Press:
      // A focused button that can no longer be reached counts as no focus, so Enter then starts
      // again at the first button.
      if (engine::Button* b = focused())
        b->press();
      else
        moveFocus(0, 0, true, false);
      return;
  }
}

engine::Button* InputRouter::focused() const {
  if (!focus_) return nullptr;
  for (const Candidate& c : reachable(engine_))
    if (c.button->gameObject().id() == focus_) return c.button;
  return nullptr;
}

// Compares the focus before and after, so a move that ends where it began, such as Tab with a
// single button, is not announced.
void InputRouter::moveFocus(int dx, int dy, bool tabOrder, bool backwards) {
  const std::uint64_t before = focus_;
  moveFocusFrom(dx, dy, tabOrder, backwards);
  if (focus_ && focus_ != before)
    if (const engine::GameObject* o = engine_.byId(focus_)) engine_.announce(spokenName(*o));
}

void InputRouter::moveFocusFrom(int dx, int dy, bool tabOrder, bool backwards) {
  const auto list = reachable(engine_);
  if (list.empty()) {
    focus_ = 0;
    return;
  }
  int at = -1;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].button->gameObject().id() == focus_) at = static_cast<int>(i);
  // Also taken when the focused button has left the list; the direction of the key is ignored for
  // this step.
  if (at < 0) {  // nothing focused yet: start at the first button
    focus_ = list.front().button->gameObject().id();
    return;
  }
  if (tabOrder) {
    const int n = static_cast<int>(list.size());
    // Stepping back adds n - 1 so that the remainder is never negative: from 0 of 5 it gives 4,
    // the last button.
    focus_ = list[static_cast<std::size_t>((at + (backwards ? n - 1 : 1)) % n)].button->gameObject().id();
    return;
  }
  // The nearest button in the arrow's direction, preferring those straight ahead.
  const Candidate& from = list[static_cast<std::size_t>(at)];
  float best = 1e30f;
  for (const Candidate& c : list) {
    const float ox = c.cx - from.cx, oy = c.cy - from.cy;
    const float along = ox * static_cast<float>(dx) + oy * static_cast<float>(dy);
    // Drops the starting button itself, whose distance is 0, and those level with it or behind it.
    // If none is left, the focus stays put.
    if (along <= 1) continue;
    const float across = std::fabs(ox * static_cast<float>(dy) - oy * static_cast<float>(dx));
    // Sideways distance costs 2.5 times as much: moving right, a button at (100, 0) scores 100 and
    // beats one at (60, 40), which scores 60 + 100 = 160.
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
  // The focus is shown only while its object exists and can be pressed, though focus_ itself is
  // kept.
  if (focus_)
    if (const engine::GameObject* o = engine_.byId(focus_))
      if (auto* b = o->getComponent<engine::Button>(); b && b->canPress()) l.focusedButton = focus_;
  return l;
}

void InputRouter::updatePause() {
  const bool now = appPaused();
  if (now == reportedPause_) return;
  // Stored before the calls below, so a handler that reports the same state again gets no second
  // round.
  reportedPause_ = now;
  engine_.setApplicationPaused(now);
  if (onPause_) onPause_(now, pauseContext_);
}

}  // namespace backend
