#pragma once
// What a player would call a broken screen, found from the laid-out rects of
// whatever is shown: two controls that can both be pressed overlapping, a
// control smaller than a fingertip (44 x 44 CSS pixels), a label that does
// not fit its box at its own size or comes out smaller than about 12 CSS
// pixels, a button's caption that larger text breaks onto more lines, a
// control or label outside the safe area, a named picture or panel off the
// screen. While the card asking to turn the phone covers the screen,
// only the card is looked at. Answers one line per fault.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/text_metrics.h"
#include "engine/ui.h"

namespace layout_check {

inline constexpr float kSmallestTextPx = 12;
inline constexpr float kSmallestTargetPx = engine::kLeastTouchCssPx;

inline std::string nameOf(const engine::GameObject& o) {
  for (const engine::GameObject* p = &o; p; p = p->parent())
    if (!p->name.empty()) return p == &o ? p->name : p->name + " (a label in it)";
  return "an unnamed object";
}

inline std::string show(const engine::Rect& r) {
  return "[" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + "," +
         std::to_string(static_cast<int>(r.w)) + "," + std::to_string(static_cast<int>(r.h)) + "]";
}

inline bool inside(const engine::Rect& r, const engine::Rect& area, float slack) {
  return r.x >= area.x - slack && r.y >= area.y - slack && r.x + r.w <= area.x + area.w + slack &&
         r.y + r.h <= area.y + area.h + slack;
}

inline float overlapArea(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

inline bool under(const engine::GameObject& o, const engine::GameObject* root) {
  for (const engine::GameObject* p = &o; p; p = p->parent())
    if (p == root) return true;
  return false;
}

// Seen at all: shown, not covered by the top layer (the turn-your-phone
// card), and not inside a group faded out (the fighters' name tags).
inline bool visible(const engine::GameObject& o) {
  if (!o.activeInHierarchy() || o.destroying()) return false;
  if (const engine::GameObject* top = o.engine().uiInput().topLayer();
      top && top->activeInHierarchy() && !under(o, top))
    return false;
  for (const engine::GameObject* p = &o; p; p = p->parent())
    if (auto* g = p->getComponent<engine::ControlGroup>(); g && g->enabled() && g->alpha <= 0.01f) return false;
  return true;
}

inline std::vector<std::string> problems(engine::Engine& e) {
  std::vector<std::string> out;
  const engine::Screen& screen = e.screen;
  const engine::Rect canvas = screen.canvas(), safe = screen.safeArea();
  const float slack = 1 / screen.scale();  // a pixel
  const float css = screen.cssScale();     // CSS pixels per layout unit

  // Controls a touch reaches: pressable and on top at their middle. The tap
  // surface covers the whole screen under everything and is no control.
  std::vector<std::pair<std::string, engine::Rect>> controls;
  for (engine::Button* b : e.findObjectsOfType<engine::Button>()) {
    auto* rt = b->gameObject().getComponent<engine::RectTransform>();
    if (!rt || rt->fullScreen || !b->canPress() || !visible(b->gameObject())) continue;
    const engine::Rect r = rt->worldRect();
    if (e.uiInput().buttonAt(r.x + r.w / 2, r.y + r.h / 2) != b) continue;
    if (!inside(r, safe, slack)) out.push_back(nameOf(b->gameObject()) + " " + show(r) + " is outside the safe area");
    // A fingertip anywhere in the control's 44 x 44 CSS px touch area (a CSS
    // pixel in from its edges) presses it, and not a neighbour.
    const engine::Rect t = b->touchRect();
    const float in = 1 / css;
    bool reached = std::min(t.w, t.h) * css >= kSmallestTargetPx - 0.5f;
    engine::Button* thief = nullptr;
    for (float fx : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
      for (float fy : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        engine::Button* at = e.uiInput().buttonAt(t.x + in + (t.w - 2 * in) * fx, t.y + in + (t.h - 2 * in) * fy);
        if (at != b) {
          reached = false;
          if (at) thief = at;
        }
      }
    if (!reached)
      out.push_back(nameOf(b->gameObject()) + " " + show(r) + ": its " +
                    std::to_string(static_cast<int>(kSmallestTargetPx)) + " x " +
                    std::to_string(static_cast<int>(kSmallestTargetPx)) + " CSS px touch area " + show(t) +
                    " does not all press it" + (thief ? " (" + nameOf(thief->gameObject()) + " takes part)" : ""));
    for (const auto& [other, o] : controls)
      if (overlapArea(r, o) > 1) out.push_back(nameOf(b->gameObject()) + " overlaps " + other);
    controls.emplace_back(nameOf(b->gameObject()), r);
  }

  for (engine::Text* t : e.findObjectsOfType<engine::Text>()) {
    if (t->text.empty() || !visible(t->gameObject())) continue;
    auto* rt = t->gameObject().getComponent<engine::RectTransform>();
    if (!rt) continue;
    const engine::Rect box = rt->screenRect();
    const engine::TextFit fit =
        engine::fitLabel(t->text, t->fontSize * screen.scale(), screen.textScale(), t->bold, box.w, box.h);
    const std::string who = nameOf(t->gameObject()) + " \"" + t->text + "\"";
    if (!fit.fits) out.push_back(who + " does not fit its box " + show(box));
    // A button's caption keeps the lines it has at its own size: larger text
    // grows it where its box has the room, and does not break it up.
    if (const engine::GameObject* p = t->gameObject().parent(); p && p->getComponent<engine::Button>())
      if (const int own = engine::fitText(t->text, t->fontSize * screen.scale(), t->bold, box.w, box.h).lines;
          fit.lines > own)
        out.push_back(who + " breaks onto " + std::to_string(fit.lines) + " lines, " + std::to_string(own) +
                      " at its own size");
    if (fit.pixelSize / screen.pixelRatio() < kSmallestTextPx - 0.5f)
      out.push_back(who + " is " + std::to_string(fit.pixelSize / screen.pixelRatio()) + " CSS px high");
    if (!inside(rt->worldRect(), safe, slack))
      out.push_back(who + " " + show(rt->worldRect()) + " is outside the safe area");
  }

  for (const auto& o : e.objects()) {
    if (o->name.empty() || !visible(*o)) continue;
    auto* rt = o->getComponent<engine::RectTransform>();
    auto* img = o->getComponent<engine::Image>();
    if (!rt || !((img && img->color.a > 0.01f) || o->getComponent<engine::Slider>())) continue;
    if (!inside(rt->worldRect(), canvas, slack))
      out.push_back(o->name + " " + show(rt->worldRect()) + " is off the screen");
  }
  return out;
}

}  // namespace layout_check
