#pragma once
// The gameplay screen's dialogs all share one shape, the duel's end panels
// and the level's dialogs alike: a hidden full-screen dim over the 3D view
// holding a card whose empty rows close up, with a band of the accent colour
// and the title across its top.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/math.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace scenes {

// The dialog `name` over `parent` with its card at cardRect (named
// name + "Card", its band and title likewise). Answers the card; the
// dialog itself through *dialogOut.
engine::GameObject& gameplayDialog(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                                   const std::string& title, engine::Color accent, engine::Rect cardRect,
                                   engine::GameObject** dialogOut);

// The level's dialogs: cards 860 wide at x 110, their wide buttons 600 x 130
// at x 130 of the card.
inline constexpr float kDialogCardX = 110, kDialogCardW = 860;

// A wide button on a dialog card at row y, calling fn.
engine::Button& dialogButton(engine::Engine& e, engine::GameObject& card, const std::string& name, float y,
                             const std::string& caption, engine::Color colour, std::function<void()> fn);

// "(video) +250 COINS" on a dialog card at row y: the rewarded-video coin
// offer, hidden until the controller shows it while a video is ready.
engine::Button& dialogVideoOffer(engine::Engine& e, engine::GameObject& card, const std::string& name, float y,
                                 std::function<void()> fn);

// The REWARD and TOTAL COINS rows of a result card, the first at y `top` of
// `card` and the second 80 below, each a caption, a coin and a gold number;
// the numbers, named rewardName and totalName, through *reward and *total.
void coinRows(engine::Engine& e, engine::GameObject& card, const std::string& prefix, float top, engine::Text** reward,
              engine::Text** total, const std::string& rewardName, const std::string& totalName);

}  // namespace scenes
