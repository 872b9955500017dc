/*
 * Swaps registered HUD boxes between their authored and alternative rects as the screen's shape
 * changes. fold and widen record an object's current rect as the authored one, so it must be laid
 * out before either call. On each update, apply compares the screen with the last state and has
 * set rewrite the boxes only when something changed.
 */
#include "scenes/gameplay/short_screen_hud.h"

#include "engine/engine.h"
#include "engine/ui.h"

namespace scenes {

bool ShortScreenHud::isShort(const engine::Screen& s) {
  const engine::Rect safe = s.toPixels(s.safeArea());
  // Cross-multiplied to avoid a division: 1080 x 1920 gives 17280 < 18360, so it counts as short.
  return safe.h * 9 < safe.w * 17 || safe.h / s.pixelRatio() < 700;
}

bool ShortScreenHud::isWide(const engine::Screen& s) {
  const engine::Rect safe = s.safeArea();
  return safe.w > safe.h;
}

void ShortScreenHud::fold(engine::GameObject& o, engine::Rect folded, float foldedFont) {
  auto* rt = o.getComponent<engine::RectTransform>();
  if (!rt) return;
  auto* text = foldedFont > 0 ? o.getComponent<engine::Text>() : nullptr;
  boxes_.push_back({rt, rt->rect, folded, std::nullopt, text, text ? text->fontSize : 0, foldedFont, std::nullopt});
  set(boxes_.back());
}

void ShortScreenHud::widen(engine::GameObject& o, engine::Rect wide) {
  auto* rt = o.getComponent<engine::RectTransform>();
  if (!rt) return;
  boxes_.push_back({rt, rt->rect, rt->rect, wide, nullptr, 0, 0, std::nullopt});
  set(boxes_.back());
}

void ShortScreenHud::apply() {
  const bool fold = isShort(engine().screen), wide = isWide(engine().screen);
  bool fresh = false;
  for (Box& b : boxes_)
    if (!b.authoredX) {
      b.authoredX = b.rt->anchorX;
      fresh = true;
    }
  // A newly read anchor forces a pass even with both flags unchanged, since set leaves anchors
  // alone until authoredX is filled.
  if (fold == folded_ && wide == wide_ && !fresh) return;
  folded_ = fold;
  wide_ = wide;
  for (const Box& b : boxes_) set(b);
}

void ShortScreenHud::set(const Box& b) const {
  // The wide rect wins over the folded one; boxes from fold have none.
  b.rt->rect = wide_ && b.wide ? *b.wide : folded_ ? b.folded : b.authored;
  if (b.text) b.text->fontSize = folded_ ? b.foldedFont : b.authoredFont;
  if (!b.authoredX) return;
  const bool toSide = *b.authoredX != engine::AnchorX::Auto && *b.authoredX != engine::AnchorX::Center;
  b.rt->anchorX = wide_ && toSide ? engine::AnchorX::Center : *b.authoredX;
}

ShortScreenHud& shortScreenHud(engine::Engine& e) {
  if (auto* hud = e.findObjectOfType<ShortScreenHud>(true)) return *hud;
  ShortScreenHud& hud = e.create("ShortScreenHud").addComponent<ShortScreenHud>();
  return hud;
}

}  // namespace scenes
