/*
 * Switches recorded HUD elements between their authored and folded layouts as the screen's shape
 * changes.
 */
#include "scenes/short_screen_hud.h"

#include "engine/engine.h"
#include "engine/ui.h"

namespace scenes {

bool ShortScreenHud::isShort(const engine::Screen& s) {
  const engine::Rect safe = s.toPixels(s.safeArea());
  // The first test asks for a height under 17/9 of the width: 1080 by 1920 gives 17280 < 18360, so
  // it is short.
  return safe.h * 9 < safe.w * 17 || safe.h / s.pixelRatio() < 700;
}

void ShortScreenHud::fold(engine::GameObject& o, engine::Rect folded, float foldedFont) {
  auto* rt = o.getComponent<engine::RectTransform>();
  if (!rt) return;
  auto* text = foldedFont > 0 ? o.getComponent<engine::Text>() : nullptr;
  // Whatever rect and font the element has now become the authored ones, so it must arrive
  // unfolded.
  boxes_.push_back({rt, rt->rect, folded, text, text ? text->fontSize : 0, foldedFont});
  // apply() skips an unchanged state, so an element added late is folded here.
  if (folded_) {
    rt->rect = folded;
    if (text) text->fontSize = foldedFont;
  }
}

void ShortScreenHud::apply() {
  const bool want = isShort(engine().screen);
  if (want == folded_) return;
  folded_ = want;
  for (const Box& b : boxes_) {
    b.rt->rect = want ? b.folded : b.authored;
    if (b.text) b.text->fontSize = want ? b.foldedFont : b.authoredFont;
  }
}

ShortScreenHud& shortScreenHud(engine::Engine& e) {
  if (auto* hud = e.findObjectOfType<ShortScreenHud>(true)) return *hud;
  ShortScreenHud& hud = e.create("ShortScreenHud").addComponent<ShortScreenHud>();
  return hud;
}

}  // namespace scenes
