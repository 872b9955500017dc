/*
 * Compares the screen's shape with the card's state at the start of each frame and acts only when
 * they differ. The card is built on the first sideways frame and set as the UI's top layer, which
 * is also where later frames find it, so no pointer is held here. Showing it also holds a level in
 * progress; hiding it does nothing more.
 */
#include "scenes/shared/turn_card.h"

#include "engine/art.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/widgets.h"
#include "levelplay/velk_game_controller.h"
#include "scenes/shared/palette.h"

namespace scenes {
namespace {

namespace w = engine::widgets;
using namespace palette;

// Authored on the reference screen, stretched across whatever shape it gets:
// a sideways phone is about four reference widths wide and one tall.
engine::GameObject& buildCard(engine::Engine& e) {
  engine::GameObject& card =
      w::panel(e, "TurnPhoneCard", nullptr, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, kBackdrop);
  // The card has to outlive scene changes, because the top layer goes on pointing at it.
  e.dontDestroyOnLoad(card);
  // An upright phone: body, screen, and a slapping hand on it.
  engine::GameObject& phone = w::backdrop(e, "TurnPhoneIcon", &card, {420, 400, 240, 420}, kMenuGrey, 40);
  w::backdrop(e, "", &phone, {20, 40, 200, 320}, kTrack, 16);
  w::picture(e, "", &phone, {50, 130, 140, 140}, engine::sprites::Hand);
  engine::Text& title = w::label(e, "TurnPhoneTitle", &card, {0, 900, engine::kReferenceWidth, 200},
                                 "Turn your phone upright", 120, kGold, true);
  w::anchor(title.gameObject(), engine::AnchorX::Stretch, engine::AnchorY::Auto);
  engine::Text& line = w::label(e, "TurnPhoneText", &card, {0, 1130, engine::kReferenceWidth, 260},
                                "Slap Duel is played upright. On a computer, make the window taller.", 80, kSoftText);
  w::anchor(line.gameObject(), engine::AnchorX::Stretch, engine::AnchorY::Auto);
  card.setActive(false);
  return card;
}

void watch(engine::Engine& e) {
  const bool sideways = e.screen.tooSmallSideways();
  engine::UiInput ui = e.uiInput();
  engine::GameObject* card = ui.topLayer();
  if (!card) {
    if (!sideways) return;
    card = &buildCard(e);
    ui.setTopLayer(card);
  }
  // A card just built is inactive, so on a sideways frame it passes this test and is shown at
  // once.
  if (card->activeSelf() == sideways) return;
  card->setActive(sideways);
  // Outside a level no controller is found and only the card appears.
  if (sideways)
    if (auto* level = e.findObjectOfType<Velk_GameController>()) level->holdUnderPauseMenu();
}

}  // namespace

void installTurnCard(engine::Engine& e) { e.ensureSystem("turn-card", engine::Phase::FrameStart, watch); }

}  // namespace scenes
