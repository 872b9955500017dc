/*
 * Builds the pieces the menu scenes share: the backdrop root, buttons, titles, dialogs, the
 * loading screen and the music source. A scene calls screen first and passes the root it returns
 * as parent to the rest. Positions are in the engine's reference resolution, and a child's
 * rectangle is relative to its parent. Siblings added later draw over earlier ones, so scenes add
 * their overlays last.
 */
#include "scenes/shared/menu_widgets.h"

#include <algorithm>

#include "engine/art.h"
#include "engine/audio.h"
#include "engine/widgets.h"

namespace scenes::menu {
namespace w = engine::widgets;
using engine::GameObject;

GameObject& screen(engine::Engine& e, const std::string& name) {
  GameObject& root = w::node(e, name, nullptr, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight});
  // The player selection finds this object by its "Backdrop" suffix and makes it transparent to
  // let the 3D fighter through, so the name must stay in step with that lookup.
  w::panel(e, name + "Backdrop", &root, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, palette::kBackdrop)
      .getComponent<engine::Image>()
      ->raycastTarget = false;
  // Two soft discs of light give the backdrop some depth.
  w::picture(e, "", &root, {-260, -300, 1000, 1000}, engine::sprites::Circle, palette::kBackdropGlow);
  w::picture(e, "", &root, {480, 1250, 900, 900}, engine::sprites::Circle, {0.45f, 0.22f, 0.55f, 0.22f});
  return root;
}

engine::Button& button(engine::Engine& e, const std::string& name, GameObject* parent, engine::Rect rect,
                       const std::string& caption, engine::Color colour, std::function<void()> fn,
                       engine::Color textColour) {
  engine::Text* text = nullptr;
  engine::Button& b = w::button(e, name, parent, rect, caption, colour, textColour, &text);
  // Long captions on short buttons stay inside the button.
  text->fontSize = std::min(rect.h * 0.42f, 64.0f);
  b.addListener(std::move(fn));
  return b;
}

engine::Button& iconButton(engine::Engine& e, const std::string& name, GameObject* parent, engine::Rect rect,
                           const std::string& sprite, const std::string& caption, engine::Color colour,
                           std::function<void()> fn) {
  engine::Button& b = w::button(e, name, parent, rect, caption, colour);
  if (!sprite.empty()) {
    // The margin comes from the width and is used on all four sides: a 140 by 140 button gets
    // 30.8, leaving a picture of 78.4 by 78.4. A button much flatter than wide would leave the
    // picture no height.
    const float inset = rect.w * 0.22f;
    w::picture(e, "", &b.gameObject(), {inset, inset, rect.w - 2 * inset, rect.h - 2 * inset}, sprite);
  }
  b.addListener(std::move(fn));
  return b;
}

engine::Text& title(engine::Engine& e, const std::string& name, GameObject* parent, engine::Rect rect,
                    const std::string& text, float size) {
  return w::label(e, name, parent, rect, text, size, palette::kWhite, true);
}

void topBar(engine::Button& back, engine::Text& title) {
  w::anchor(back.gameObject(), engine::AnchorX::Left, engine::AnchorY::Top);
  w::anchor(title.gameObject(), engine::AnchorX::Auto, engine::AnchorY::Top);
}

// Answers the full-screen overlay, which is what callers show and hide, and writes the card to
// `card`, which must not be null. Contents belong on the card, below the 150 high title strip.
GameObject& dialog(engine::Engine& e, const std::string& name, GameObject* parent, const std::string& titleText,
                   engine::Color accent, engine::Rect cardRect, GameObject** card) {
  GameObject& overlay =
      w::panel(e, name, parent, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, palette::kMenuDim);
  // A dialog starts hidden and appears once a caller activates the overlay.
  overlay.setActive(false);
  GameObject& c = w::panel(e, name + "Card", &overlay, cardRect, palette::kMenuCard, 48);
  w::panel(e, "", &c, {0, 0, cardRect.w, 150}, accent, 48).getComponent<engine::Image>()->raycastTarget = false;
  w::label(e, name + "Title", &c, {0, 20, cardRect.w, 110}, titleText, 68, palette::kWhite, true);
  *card = &c;
  return overlay;
}

// Unlike a dialog, the overlay is not hidden here; the caller receives it with its bar and passes
// both to the scene's controller.
Loading loadingScreen(engine::Engine& e, const std::string& name, const std::string& barName, GameObject* parent,
                      const std::string& caption) {
  Loading l;
  GameObject& overlay =
      w::panel(e, name, parent, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, palette::kBackdrop);
  w::picture(e, "", &overlay, {340, 560, 400, 400}, engine::sprites::Circle, palette::kBackdropGlow);
  w::picture(e, "", &overlay, {415, 635, 250, 250}, engine::sprites::Hand, palette::kGold);
  w::label(e, name + "Text", &overlay, {0, 1010, engine::kReferenceWidth, 120}, caption, 72, palette::kWhite, true);
  GameObject& barObject = w::node(e, barName, &overlay, {140, 1180, 800, 56});
  auto& bar = barObject.addComponent<engine::Slider>();
  bar.background = palette::kTrack;
  bar.fill = palette::kGold;
  l.screen = &overlay;
  l.bar = &bar;
  return l;
}

// Each call creates another looping source, so a scene calls this once.
void music(engine::Engine& e) {
  auto& source = e.create("MenuMusic").addComponent<engine::AudioSource>();
  source.clip = engine::clips::MenuMusic;
  source.loop = true;
  source.music = true;
  source.volume = 0.6f;
}

}  // namespace scenes::menu
