/*
 * Builds the common frame of a gameplay dialog, a dim overlay with a titled card on it, and leaves
 * it to the caller to fill the card and show the overlay.
 */
#include "scenes/gameplay_dialog.h"

#include "engine/palette.h"
#include "engine/ui.h"
#include "engine/widgets.h"

namespace scenes {

engine::GameObject& gameplayDialog(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                                   const std::string& title, engine::Color accent, engine::Rect cardRect,
                                   engine::GameObject** dialogOut) {
  namespace w = engine::widgets;
  namespace palette = engine::palette;
  engine::GameObject& overlay =
      w::panel(e, name, &parent, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, palette::kPlayDim);
  // Starts hidden; showing it takes the object handed out through *dialogOut, not the returned
  // card.
  overlay.setActive(false);
  *dialogOut = &overlay;
  engine::GameObject& card = w::panel(e, name + "Card", &overlay, cardRect, palette::kPlayCard, 48);
  card.addComponent<engine::Column>();
  w::backdrop(e, name + "Band", &card, {0, 0, cardRect.w, 150}, accent, 48);
  // The title spans 20 to 130, inside the band's height of 150.
  w::label(e, name + "Title", &card, {0, 20, cardRect.w, 110}, title, 76, palette::kWhite, true);
  return card;
}

}  // namespace scenes
