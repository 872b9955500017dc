/*
 * Builds the pieces that the gameplay dialogs are put together from. gameplayDialog comes first:
 * it makes the dimmed overlay and the card on it, and the other functions then add buttons, the
 * video offer and the coin rows to that card. Positions are fixed numbers in the card's own
 * layout, with only the height chosen by the caller.
 */
#include "scenes/gameplay/gameplay_dialog.h"

#include <utility>

#include "engine/art.h"
#include "engine/ui.h"
#include "engine/widgets.h"
#include "scenes/shared/palette.h"

namespace scenes {

engine::GameObject& gameplayDialog(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                                   const std::string& title, engine::Color accent, engine::Rect cardRect,
                                   engine::GameObject** dialogOut) {
  namespace w = engine::widgets;
  engine::GameObject& overlay =
      w::panel(e, name, &parent, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, palette::kPlayDim);
  // The dialog starts hidden. The card is a child of the overlay, so switching the overlay shows
  // or hides everything; the caller gets it through `dialogOut`, which must not be null.
  overlay.setActive(false);
  *dialogOut = &overlay;
  engine::GameObject& card = w::panel(e, name + "Card", &overlay, cardRect, palette::kPlayCard, 48);
  card.addComponent<engine::Column>();
  // Added before the title so that the title is drawn over it; the title's 20 to 130 lies within
  // the band's 150.
  w::backdrop(e, name + "Band", &card, {0, 0, cardRect.w, 150}, accent, 48);
  w::label(e, name + "Title", &card, {0, 20, cardRect.w, 110}, title, 76, palette::kWhite, true);
  return card;
}

engine::Button& dialogButton(engine::Engine& e, engine::GameObject& card, const std::string& name, float y,
                             const std::string& caption, engine::Color colour, std::function<void()> fn) {
  // The 260 is a margin of 130 on both sides, which centres the button only on a card kDialogCardW
  // wide.
  engine::Button& b = engine::widgets::button(e, name, &card, {130, y, kDialogCardW - 260, 130}, caption, colour);
  b.addListener(std::move(fn));
  return b;
}

engine::Button& dialogVideoOffer(engine::Engine& e, engine::GameObject& card, const std::string& name, float y,
                                 std::function<void()> fn) {
  namespace w = engine::widgets;
  engine::Text* caption = nullptr;
  engine::Button& b = w::button(e, name, &card, {130, y, kDialogCardW - 260, 130}, "+250 COINS", palette::kOrange,
                                palette::kWhite, &caption);
  // Moves the caption right to make room for the picture, which spans 30 to 116. Its width is the
  // button's less 130, so it ends 20 short of the right edge.
  caption->gameObject().getComponent<engine::RectTransform>()->rect = {110, 0, kDialogCardW - 390, 130};
  w::picture(e, name + "Video", &b.gameObject(), {30, 22, 86, 86}, engine::sprites::Video);
  b.addListener(std::move(fn));
  // Hidden until the caller has an offer to make and activates it.
  b.gameObject().setActive(false);
  return b;
}

void coinRows(engine::Engine& e, engine::GameObject& card, const std::string& prefix, float top, engine::Text** reward,
              engine::Text** total, const std::string& rewardName, const std::string& totalName) {
  namespace w = engine::widgets;
  const char* captions[2] = {"REWARD", "TOTAL COINS"};
  // Both pointers are written without a check, so neither may be null. The amounts start as "0",
  // and the caller sets them later through these texts.
  engine::Text** out[2] = {reward, total};
  const std::string names[2] = {rewardName, totalName};
  for (int i = 0; i < 2; ++i) {
    // Rows are 80 apart: a `top` of 300 puts the reward at 300 and the total at 380.
    const float y = top + 80.0f * i;
    w::label(e, prefix + (i ? "TotalCaption" : "RewardCaption"), &card, {90, y, 380, 70}, captions[i], 42,
             palette::kSoftText, true, engine::TextAlign::Left);
    // The extra 5 centres the 60 high coin in its 70 high row.
    w::picture(e, prefix + (i ? "TotalCoin" : "RewardCoin"), &card, {480, y + 5, 60, 60}, engine::sprites::Coin);
    *out[i] = &w::label(e, names[i], &card, {555, y, 230, 70}, "0", 52, palette::kGold, true, engine::TextAlign::Left);
  }
}

}  // namespace scenes
