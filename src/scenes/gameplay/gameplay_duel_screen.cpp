// The duel screen, authored in the 1080 x 1920 portrait layout. The top
// band keeps to the top of the screen: under the level's own bar and name
// tag (y 0..390, built by the level frame) sit the coin counter (right, y
// 300..380), the two fighters' cards with portrait, name and health bar
// (y 400..590) and the audience display (y 606..706), all on a dark band
// that keeps the 3D scenery behind them quiet. The bottom band keeps to the
// bottom: the power-hit offer (y 1236..1376), the meter with its power
// number and, until the first strike, the hint under it (y 1390..1720), and
// the control overlay (y 1740..1880). Between them the 3D view grows with
// the screen; the boosts (built by the level frame) stand at its sides. The
// tap surface covers the whole screen under the offer and the end panels;
// the win and loss panels are dimmed full-screen overlays with a card whose
// empty rows close up. On a short screen (scenes/gameplay/short_screen_hud.h) the
// cards are 120 high at y 250, the audience display 74 high at y 370, the
// meter ends at y 1770 and the prompt at 1900.
#include "duel/ai_fight.h"
#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "engine/art.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/widgets.h"
#include "scenes/gameplay/colour_cues.h"
#include "scenes/gameplay/gameplay_duel_parts.h"
#include "scenes/gameplay/gameplay_refs.h"
#include "scenes/gameplay/short_screen_hud.h"
#include "scenes/shared/palette.h"

namespace scenes {
namespace {

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::TextAlign;

using namespace palette;

using w::backdrop;

// One fighter's card: portrait, name, health bar with its number.
struct Card {
  engine::Image* portrait;
  engine::Text* name;
  engine::Image* bar;
  engine::Text* number;
};

Card fighterCard(engine::Engine& e, GameObject& parent, const std::string& who, float x, bool portraitLeft, Color ring,
                 Color health, const std::string& imageName, const std::string& nameName, const std::string& barName,
                 const std::string& numberName, ShortScreenHud& hud) {
  GameObject& card = backdrop(e, who + "Card", &parent, {x, 400, 480, 190}, kShade, 30);
  hud.fold(card, {x, 250, 480, 120});
  // On a screen wider than the upright layout the cards keep to its sides, leaving the
  // middle to the fighters (a landscape window keeps them to the middle column instead).
  w::anchor(card, portraitLeft ? engine::AnchorX::Left : engine::AnchorX::Right, engine::AnchorY::Top);
  const float px = portraitLeft ? 12 : 318;  // portrait
  const float tx = portraitLeft ? 172 : 18;  // name and bar
  const TextAlign align = portraitLeft ? TextAlign::Left : TextAlign::Right;
  // Folded: a smaller portrait, the name over the bar, and the bar moved
  // (not resized, so its notches stay at the quarters).
  const float fpx = portraitLeft ? 12 : 372, ftx = portraitLeft ? 128 : 62;
  hud.fold(
      w::picture(e, who + "PortraitRing", &card, {px - 6, 14, 162, 162}, engine::sprites::Circle, ring).gameObject(),
      {fpx - 6, 6, 108, 108});
  Card c;
  c.portrait = &w::picture(e, imageName, &card, {px, 20, 150, 150}, "");
  hud.fold(c.portrait->gameObject(), {fpx, 12, 96, 96});
  c.name = &w::label(e, nameName, &card, {tx, 16, 290, 60}, "", 44, kWhite, true, align);
  hud.fold(c.name->gameObject(), {ftx, 4, 290, 48}, 40);
  const Rect barBox{tx, 92, 290, 60}, foldedBar{ftx, 54, 290, 60};
  hud.fold(backdrop(e, who + "HealthBack", &card, barBox, kBarBack, 30), foldedBar);
  GameObject& bar = backdrop(e, barName, &card, barBox, health, 30);
  hud.fold(bar, foldedBar);
  c.bar = bar.getComponent<engine::Image>();
  c.bar->filled = true;
  hud.fold(healthNotches(e, card, who, barBox), foldedBar);
  const float heartX = portraitLeft ? 8 : 240;
  hud.fold(w::picture(e, who + "HealthHeart", &card, {tx + heartX, 97, 50, 50}, engine::sprites::Heart).gameObject(),
           {ftx + heartX, 59, 50, 50});
  c.number = &w::label(e, numberName, &card, {tx + 50, 92, 190, 60}, "", 40, kWhite, true);
  hud.fold(c.number->gameObject(), {ftx + 50, 54, 190, 60});
  return c;
}

}  // namespace

void buildDuelScreen(engine::Engine& e, GamePlayRefs& refs, GameController& game, playerController& player,
                     AiFight& enemy) {
  GameObject& root = w::node(e, "DuelCanvas", nullptr, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight});
  GameObject& screen = w::node(e, "gamePannel", &root, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight});
  screen.setActive(false);  // the level opens the duel screen when its intro ends
  constexpr auto kTop = engine::AnchorY::Top, kBottom = engine::AnchorY::Bottom;
  constexpr auto kAutoX = engine::AnchorX::Auto;

  // ---- the top band's backing, from the screen's top edge (under a notch too)
  ShortScreenHud& hud = shortScreenHud(e);
  GameObject& band = backdrop(e, "", &screen, {0, -400, engine::kReferenceWidth, 1130}, kBand, 0);
  w::anchor(band, engine::AnchorX::Fill, kTop);
  hud.fold(band, {0, -400, engine::kReferenceWidth, 860});

  // ---- fighters' cards
  const Card me = fighterCard(e, screen, "Player", 20, true, kBlue, kPlayerHealth, "playerImage", "plaeyrNameText",
                              "PlayerHealthImage", "PlayerHealthText", hud);
  const Card them = fighterCard(e, screen, "Enemy", 580, false, kRed, kEnemyRed, "enemyImage", "enemyNameText",
                                "EnemyHealthImage", "EnemyHealthText", hud);
  GameObject& versus = w::label(e, "VersusText", &screen, {500, 445, 80, 100}, "VS", 54, kGold, true).gameObject();
  w::anchor(versus, kAutoX, kTop);
  hud.fold(versus, {500, 260, 80, 100});
  game.playerImage = me.portrait;
  game.plaeyrNameText = me.name;
  player.PlayerHealthImage = me.bar;
  player.PlayerHealthText = me.number;
  game.enemyImage = them.portrait;
  game.enemyNameText = them.name;
  enemy.EnemyHealthImage = them.bar;
  enemy.EnemyHealthText = them.number;

  // ---- coins, right of the fighter's name tag
  GameObject& coins = backdrop(e, "CoinsPill", &screen, {810, 300, 250, 80}, kShade, 40);
  w::anchor(coins, engine::AnchorX::Right, kTop);
  hud.fold(coins, {810, 160, 250, 80});
  w::picture(e, "CoinsIcon", &coins, {12, 10, 60, 60}, engine::sprites::Coin);
  game.coinsText = &w::label(e, "coinsText", &coins, {84, 0, 160, 80}, "0", 44, kGold, true, TextAlign::Left);

  // ---- meter, with the hint under it until the first strike (its row then closes)
  GameObject& meter = backdrop(e, "MeterPanel", &screen, {60, 1390, 960, 330}, kShade, 40);
  w::anchor(meter, kAutoX, kBottom).addComponent<engine::Column>();
  hud.fold(meter, {60, 1440, 960, 330});
  w::label(e, "PowerCaption", &meter, {0, 10, 960, 50}, "POWER", 36, kSoftText, true);
  game.powerText = &w::label(e, "powerText", &meter, {330, 50, 300, 100}, "0", 88, kGold, true);
  // The zones are the track; the slider draws only its knob over them.
  constexpr Rect kTrack{40, 160, 880, 60};
  meterZones(e, meter, kTrack);
  GameObject& bar = w::node(e, "slider", &meter, kTrack);
  auto& slider = bar.addComponent<engine::Slider>();
  slider.background = {0, 0, 0, 0};
  slider.fill = {0, 0, 0, 0};
  game.slider = &slider;
  GameObject& hint = backdrop(e, "downPannel", &meter, {20, 244, 920, 72}, kHintShade, 36);
  w::label(e, "downPannelText", &hint, {20, 0, 880, 72}, "Stop it on the gold for the hardest slap!", 36, kWhite, true);
  player.downPannel = &hint;

  // ---- the player's control overlay, holding the tap surface: the prompt
  // shows only while a tap can still fire the strike, so it goes with the tap
  // and not with the whole turn.
  constexpr Rect kPrompt{190, 1740, 700, 140};
  GameObject& controls = w::node(e, "ControlImage", &screen, kPrompt);
  w::anchor(controls, kAutoX, kBottom);
  // Folded, the prompt is slimmer and nearer the edge: the tap surface under it takes the taps.
  constexpr Rect kFoldedPrompt{190, 1780, 700, 120};
  hud.fold(controls, kFoldedPrompt);
  game.ControlImage = &controls;

  // ---- the tap surface: the whole screen, and the space bar
  GameObject& tap = w::node(e, "touchPannel", &controls, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight});
  tap.getComponent<engine::RectTransform>()->fullScreen = true;
  GameObject& prompt = backdrop(e, "TapPrompt", &tap, kPrompt, kShade, 70);
  w::anchor(prompt, kAutoX, kBottom);
  hud.fold(prompt, kFoldedPrompt);
  w::picture(e, "ControlHand", &prompt, {40, 15, 110, 110}, engine::sprites::Hand);
  hud.fold(w::label(e, "ControlText", &prompt, {165, 0, 515, 140}, "TAP TO SLAP!", 64, kWhite, true, TextAlign::Left)
               .gameObject(),
           {165, 0, 515, 120});
  auto& tapButton = tap.addComponent<engine::Button>();
  tapButton.shortcut = engine::Key::Space;
  game.touchPannel = &tap;
  refs.touchPannel = &tap;

  // ---- the power-hit offer, over the tap surface
  GameObject& offer = w::panel(e, "powerHitButton", &screen, {270, 1236, 540, 140}, kOrange, 70);
  w::anchor(offer, kAutoX, kBottom);
  offer.addComponent<engine::Button>().normalColor = kOrange;
  w::picture(e, "powerHitVideo", &offer, {28, 25, 90, 90}, engine::sprites::Video);
  w::label(e, "powerHitText", &offer, {130, 0, 390, 140}, "POWER HIT x2", 54, kWhite, true);
  offer.setActive(false);  // the referee shows it on the player's second turn
  game.powerHitButton = &offer;

  // ---- turn cues and hit effects, over the duel screen and under the end panels
  buildDuelFeel(e, root, screen, band, meter, game, player, enemy);

  // ---- the end panels, over everything of the duel
  buildDuelEndPanels(e, root, game, refs);

  refs.duelCanvas = &root;
  refs.gamePannel = &screen;
  refs.powerHitButton = &offer;
}

}  // namespace scenes
