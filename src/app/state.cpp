/*
 * Builds the state line as one JSON object. StateSections::build sets the scene and the clocks,
 * calls the added sections in turn, and ends with the pressable buttons and the named objects.
 * Json keeps keys in the order they are set, and a replay's comparison takes that order into
 * account, so moving a key changes the line for existing recordings.
 */
#include "app/state.h"

#include <cmath>
#include <set>

#include "engine/engine.h"
#include "engine/ui.h"

namespace app {
namespace {
// Keeps three decimals: 1.23456 becomes 1235 / 1000 = 1.235.
double round3(double v) { return std::round(v * 1000.0) / 1000.0; }
// [x, y, width, height] in whole pixels, edges rounded.
Json pixelRect(const engine::Rect& r) {
  const long x0 = std::lround(r.x), y0 = std::lround(r.y);
  // The size is the difference of the rounded edges, so neighbours that share an edge still meet:
  // x 0.4 and width 10.2 give 0 and 11, though the width alone would round to 10.
  return Json::array({x0, y0, std::lround(r.x + r.w) - x0, std::lround(r.y + r.h) - y0});
}
}  // namespace

void StateSections::add(const std::string& key, Section section) {
  for (auto& [k, fn] : sections_)
    if (k == key) {
      fn = std::move(section);
      return;
    }
  sections_.emplace_back(key, std::move(section));
}

Json StateSections::build(engine::Engine& e) const {
  Json j;
  j["scene"] = e.activeScene();
  j["frame"] = e.frameCount();
  j["time"] = round3(e.time());
  // A whole time scale prints as 1, not 1.0.
  if (e.timeScale == static_cast<float>(static_cast<int>(e.timeScale)))
    j["timeScale"] = static_cast<int>(e.timeScale);
  else
    j["timeScale"] = e.timeScale;
  for (const auto& [key, fn] : sections_) {
    Json v = fn(e);
    if (!v.is_null()) j[key] = std::move(v);
  }
  j["objects"] = objectsState(e);
  j["touchable"] = touchableState(e);
  return j;
}

Json touchableState(engine::Engine& e) {
  Json names = Json::array();
  for (const engine::Button* b : e.uiInput().touchable())
    if (!b->gameObject().name.empty()) names.push_back(b->gameObject().name);
  return names;
}

Json objectsState(engine::Engine& e) {
  Json out = Json::object();
  std::set<std::string> seen;
  for (auto& holder : e.objects()) {
    engine::GameObject& o = *holder;
    if (o.destroying() || o.name.empty() || seen.count(o.name)) continue;
    auto* text = o.getComponent<engine::Text>();
    auto* image = o.getComponent<engine::Image>();
    auto* slider = o.getComponent<engine::Slider>();
    auto* button = o.getComponent<engine::Button>();
    auto* group = o.getComponent<engine::ControlGroup>();
    auto* layout = o.getComponent<engine::RectTransform>();
    if (!o.listed && !layout && !text && !image && !slider && !button && !group) continue;
    // Marked only now, so an unlisted object without widgets, passed over above, does not take the
    // name from a later one that has them.
    seen.insert(o.name);
    Json v;
    v["active"] = o.activeInHierarchy();
    if (layout) v["rect"] = pixelRect(layout->screenRect());
    if (text) {
      v["text"] = text->text;
      v["color"] = text->color.toHex();
    } else if (image) {
      v["color"] = image->color.toHex();
    }
    if (image && image->filled) v["fill"] = round3(image->fillAmount());
    if (image && !image->sprite.empty()) v["sprite"] = image->sprite;
    if (slider) v["value"] = round3(slider->value());
    if (button) v["interactable"] = button->interactable;
    if (group) {
      v["alpha"] = round3(group->alpha);
      // On an object that also has a button, this replaces the button's own value.
      v["interactable"] = group->interactable;
    }
    out[o.name] = std::move(v);
  }
  return out;
}

}  // namespace app
