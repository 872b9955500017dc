/*
 * Turns the engine's object tree into UI quads and then draws them over the 3D view in a second
 * step. gather() opens a pass on the painter, walks the tree through node() and closes the pass;
 * present() draws the result, so it has to follow gather(). node() recurses from parent to child,
 * passing down opacity, interactability and the faded look by value, and reads the engine,
 * viewport and pointer state that gather() stored in members. Pictures go through drawPicture(),
 * labels through the text cache, and both end as tinted images in the painter's batch.
 */
#include "backend/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/run_state.h"
#include "engine/text_metrics.h"
#include "engine/ui.h"

namespace backend {
namespace {

constexpr double kPressedLookSeconds = 0.15;
const engine::Color kPlayerShirt{0.20f, 0.45f, 0.90f, 1};
const engine::Color kEnemyShirt{0.86f, 0.22f, 0.20f, 1};
const engine::Color kFocusRing{1.0f, 0.86f, 0.15f, 1};

engine::Color times(const engine::Color& a, const engine::Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

bool isWhite(const engine::Color& c) { return c.r > 0.99f && c.g > 0.99f && c.b > 0.99f; }

// The disabled look: greyed out and see-through.
engine::Color greyed(engine::Color c) {
  // The brightness is taken before any channel changes, since all three blend towards it. Pure red
  // (1, 0, 0) has l = 0.3 and comes out as about (0.46, 0.17, 0.17).
  const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  c.r = (c.r + (l - c.r) * 0.65f) * 0.85f;
  c.g = (c.g + (l - c.g) * 0.65f) * 0.85f;
  c.b = (c.b + (l - c.b) * 0.65f) * 0.85f;
  c.a *= 0.6f;
  return c;
}

// Rounds the edges, not the size, so that rectangles sharing an edge still meet. With x 10.4 and w
// 5.2 the edges go to 10 and 16, giving a width of 6; rounding the width alone would give 5 and
// leave a gap.
engine::Rect rounded(const engine::Rect& r) {
  const float x0 = std::round(r.x), y0 = std::round(r.y);
  return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

}  // namespace

const UiDim& UiRenderer::gather(const engine::Engine& engine, const Viewport& view, const PointerLook& look) {
  engine_ = &engine;
  view_ = &view;
  look_ = look;
  // The screen's edges are rounded just as rounded() does for panels, so a panel with the same
  // edges yields the same rectangle.
  const float sx = std::round(view.x), sy = std::round(view.y);
  painter_.begin(view.drawableW, view.drawableH, view.scale,
                 {sx, sy, std::round(view.x + view.w) - sx, std::round(view.y + view.h) - sy});
  // The top layer (the card asking to turn the phone) goes over everything.
  const engine::ModalState& layer = engine.runState().topLayer;
  // The id must still lead to the stored pointer before that pointer is used; a root whose object
  // is gone is thus never dereferenced.
  const engine::GameObject* top = layer.id && engine.byId(layer.id) == layer.root ? layer.root : nullptr;
  for (const auto& o : engine.objects())
    if (!o->parent() && o.get() != top) node(*o, 1, true, false);
  if (top) node(*top, 1, true, false);

  // Added after both walks, so the ring lies over everything, the top layer included.
  if (look.focusedButton) {
    const engine::GameObject* f = engine.byId(look.focusedButton);
    if (f && f->activeInHierarchy())
      if (auto* rt = f->getComponent<engine::RectTransform>()) {
        const float pad = std::max(3.0f, 8 * view.scale);
        engine::Rect r = view.toPixels(rt->worldRect());
        r = {r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad};
        painter_.outline(rounded(r), kFocusRing, 24 * view.scale, std::max(2.0f, 7 * view.scale));
      }
  }
  return painter_.gathered();
}

void UiRenderer::present(const Viewport& view) {
  glEnable(GL_SCISSOR_TEST);
  // GL counts the scissor's y from the bottom, the viewport from the top: in a framebuffer 800
  // high, an area at y 50 and 600 high starts at 150.
  glScissor(static_cast<int>(std::lround(view.x)),
            view.drawableH - static_cast<int>(std::lround(view.y)) - static_cast<int>(std::lround(view.h)),
            static_cast<int>(std::lround(view.w)), static_cast<int>(std::lround(view.h)));
  painter_.end();  // draws inside the scissor
  glDisable(GL_SCISSOR_TEST);
  // The caches end their frame only after the quads naming their textures are drawn. Without a
  // text cache, labels are skipped.
  if (text_) text_->endFrame();
  pictures_.endFrame();
}

void UiRenderer::drawPicture(const engine::Rect& r, Picture pic, const engine::Color& tint, const engine::Color& accent,
                             float clipRight) {
  const float m = std::floor(std::min(r.w, r.h));
  if (m < 1) return;
  const engine::Rect sq{std::round(r.x + (r.w - m) * 0.5f), std::round(r.y + (r.h - m) * 0.5f), m, m};
  const TextImage& img = pictures_.get(pic, static_cast<int>(m), accent);
  // clipRight is a framebuffer x, while the painter wants a width from the square's left. For a
  // 200x100 rectangle at x 100 the square starts at 150, so a half fill (clipRight 200) shows 50
  // pixels.
  if (img.texture) painter_.image(sq, img, tint, clipRight - sq.x);
}

void UiRenderer::node(const engine::GameObject& o, float alpha, bool groupInteractable, bool dimmed) {
  // Returning here also leaves out the whole subtree, as children are visited at the end.
  if (!o.activeSelf() || o.destroying()) return;
  if (auto* g = o.getComponent<engine::ControlGroup>(); g && g->enabled()) {
    alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
    // A group can only take interactability away; an inner group cannot restore what an outer one
    // removed.
    groupInteractable = groupInteractable && g->interactable;
  }
  // Group opacity is clamped to 1, so nothing further down could become visible again.
  if (alpha <= 0.003f) return;
  const Viewport& view = *view_;

  if (auto* rt = o.getComponent<engine::RectTransform>(); rt && rt->enabled()) {
    const engine::Rect px = view.toPixels(rt->worldRect());
    auto* button = o.getComponent<engine::Button>();
    if (button && !button->enabled()) button = nullptr;
    const bool disabled = button && (!button->interactable || !groupInteractable);
    // The look outlasts the press by a moment, so a quick tap still shows; unscaled time keeps
    // this independent of the game's time scale.
    const bool pressed =
        button && !disabled &&
        (look_.heldButton == o.id() || engine_->unscaledTime() - button->lastPressed() < kPressedLookSeconds);
    // Passed on to the children too, so a label on a child object fades with its button.
    if (disabled) dimmed = true;

    if (auto* img = o.getComponent<engine::Image>(); img && img->enabled()) {
      engine::Color c = img->color;
      // The button's colour tints its image; scenes that give both the same
      // colour mean that colour, not its square.
      if (button && !(button->normalColor == img->color)) c = times(c, button->normalColor);
      if (pressed) c = {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a};
      if (disabled) c = greyed(c);
      c.a *= alpha;
      engine::Rect r = px;
      if (pressed) {  // sinks a little
        const float dx = r.w * 0.03f, dy = r.h * 0.03f;
        r = {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
      }
      r = rounded(r);
      Picture pic;
      if (c.a > 0.003f && (!img->filled || img->fillAmount() > 0)) {
        if (!img->sprite.empty() && pictureFor(img->sprite, pic)) {
          const float clipRight = img->filled ? r.x + r.w * img->fillAmount() : 1e9f;
          if (isPortrait(pic)) {
            // A portrait takes the image's colour as its accent, with white meaning the default
            // shirt. The tint carries only the pressed darkening and the alpha, or the colour
            // would tint the whole portrait.
            const engine::Color accent =
                isWhite(img->color) ? (pic == Picture::PortraitEnemy ? kEnemyShirt : kPlayerShirt) : img->color;
            const float k = pressed ? 0.78f : 1.0f;
            drawPicture(r, pic, {k, k, k, c.a}, accent, clipRight);
          } else {
            drawPicture(r, pic, c, {}, clipRight);
          }
        } else {
          // insert() reports true only for a new name, so each unknown sprite is logged once, not
          // every frame.
          if (!img->sprite.empty() && unknownSprites_.insert(img->sprite).second)
            engine::Log::info("No picture named " + img->sprite + ": drawn as a plain panel");
          engine::Rect pr = r;
          if (img->filled) pr.w = std::round(r.w * img->fillAmount());
          painter_.panel(pr, c, img->cornerRadius * view.scale, button ? 1.0f : 0.0f);
        }
      }
    }

    if (auto* s = o.getComponent<engine::Slider>(); s && s->enabled()) {
      const engine::Rect r = rounded(px);
      const bool vertical = r.h > r.w * 1.5f;
      const float thick = vertical ? r.w : r.h;
      const float v = s->value();
      engine::Color bg = s->background, fill = s->fill;
      bg.a *= alpha * (dimmed ? 0.6f : 1);
      fill.a *= alpha * (dimmed ? 0.6f : 1);
      if (bg.a > 0.003f) painter_.panel(r, bg, thick * 0.5f);
      // y grows downwards, so a vertical slider fills from the bottom: at v = 0.25 and height 200
      // the fill starts 150 down and is 50 high.
      engine::Rect fr =
          vertical ? engine::Rect{r.x, r.y + r.h * (1 - v), r.w, r.h * v} : engine::Rect{r.x, r.y, r.w * v, r.h};
      if (v > 0 && fill.a > 0.003f) painter_.panel(rounded(fr), fill, thick * 0.5f);
      const float knob = thick * 1.5f;
      const float cx = vertical ? r.x + r.w * 0.5f : r.x + r.w * v;
      const float cy = vertical ? r.y + r.h * (1 - v) : r.y + r.h * 0.5f;
      const engine::Rect kr = rounded({cx - knob * 0.5f, cy - knob * 0.5f, knob, knob});
      painter_.panel(kr, {0.15f, 0.15f, 0.2f, 0.9f * alpha}, kr.w * 0.5f);
      // The white face sits inside the dark disc, leaving a rim: a track 20 thick gives a knob of
      // 30, an inset of 4 and a face 22 wide.
      const float in = std::round(knob * 0.14f);
      painter_.panel({kr.x + in, kr.y + in, kr.w - 2 * in, kr.h - 2 * in}, {1, 1, 1, alpha}, kr.w * 0.5f - in);
    }

    if (auto* t = o.getComponent<engine::Text>(); t && t->enabled() && text_ && !t->text.empty()) {
      engine::Color c = t->color;
      // A disabled control's label fades less than its face, so it still reads.
      c.a *= alpha * (dimmed ? 0.85f : 1);
      if (c.a > 0.003f) {
        // Taken before the font size below, whose name hides the rectangle px.
        const engine::Rect box = rounded(px);
        // The engine's fit decides the size, so the layout tests see what is
        // drawn; a label's shown stand-in takes the size of its text, so a
        // number counting up does not change size on the way.
        const float px =
            engine::fitLabel(t->text, t->fontSize * view.scale, engine_->screen.textScale(), t->bold, box.w, box.h)
                .pixelSize;
        // Light labels get a soft shadow so they read over the 3D view. An
        // opaque label's shadow is part of its texture (one draw); a
        // see-through one draws it first, as blending the two in turn gives.
        const int shadow = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.55f
                               ? static_cast<int>(std::max(1.0f, std::round(t->fontSize * view.scale * 0.05f)))
                               : 0;
        const bool baked = c.a >= 1;
        const std::string& drawn = t->shown ? *t->shown : t->text;
        const TextImage& img = text_->get(drawn, px, t->bold, t->align, static_cast<int>(box.w),
                                          static_cast<int>(box.h), baked ? shadow : 0);
        if (img.texture) {
          float x = box.x + (box.w - static_cast<float>(img.w)) * 0.5f;
          if (t->align == engine::TextAlign::Left) x = box.x;
          if (t->align == engine::TextAlign::Right) x = box.x + box.w - static_cast<float>(img.w);
          // A box without width has no sides to align to, so the label is centred on its x
          // whatever its alignment.
          if (box.w <= 0) x = box.x - static_cast<float>(img.w) * 0.5f;
          // The baked shadow's rows are left out of the centring, so the shadow does not push the
          // letters up.
          const float y = box.y + (box.h - static_cast<float>(img.h - img.shadow)) * 0.5f;
          const engine::Rect tr{std::round(x), std::round(y), static_cast<float>(img.w), static_cast<float>(img.h)};
          if (shadow > 0 && !baked)
            painter_.image({tr.x, tr.y + static_cast<float>(shadow), tr.w, tr.h}, img, {0, 0, 0, c.a * 0.4f});
          painter_.image(tr, img, c);
        }
      }
    }
  }

  // Outside the RectTransform block, so an object without one still passes its state on to its
  // children.
  for (const engine::GameObject* child : o.children()) node(*child, alpha, groupInteractable, dimmed);
}

}  // namespace backend
