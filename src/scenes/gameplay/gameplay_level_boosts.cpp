// The level controller's extras on the duel screen, in the 1080 x 1920
// layout: the audience display across the screen under the fighters' cards
// (y 606..706, with the top band), the health boost at the left edge and the
// power boost at the right edge beside the fighters' heads, narrow enough to
// leave them clear on a 9:16 phone (y 740..990, with
// the 3D view's middle) with their "+25" and "+15" flashes under them.
#include <string>

#include "duel/game_controller.h"
#include "engine/art.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/ui_calls.h"
#include "engine/widgets.h"
#include "levelplay/velk_game_controller.h"
#include "scenes/gameplay/colour_cues.h"
#include "scenes/gameplay/gameplay_level_parts.h"
#include "scenes/gameplay/gameplay_refs.h"
#include "scenes/gameplay/short_screen_hud.h"
#include "scenes/shared/palette.h"

namespace scenes {
namespace {

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;
using engine::TextAlign;

using namespace palette;

using w::backdrop;

constexpr float kBoostW = 266, kBoostY = 740;

// One boost tile: what a press gives (the boost, or the coins of the video
// it offers instead) with the coin or video icon beside it, then its two captions ("Get Health" over the price, or
// "Watch Ads to" over "Get Health" when the coins are short).
struct Boost {
  engine::Button* button;
  engine::Image* icon;
  engine::Text* caption;
  engine::Text* price;
  engine::Image* symbol;  // with the gain: what a press gives
  engine::Text* gain;
};

Boost boostButton(engine::Engine& e, GameObject& screen, const std::string& prefix, const std::string& name, float x,
                  Color colour, const char* symbol, const std::string& gain, const std::string& iconName,
                  const std::string& captionName, const std::string& priceName, const std::string& caption) {
  GameObject& o = w::panel(e, name, &screen, {x, kBoostY, kBoostW, 250}, colour, 36);
  w::anchor(o, x < engine::kReferenceWidth / 2 ? engine::AnchorX::Left : engine::AnchorX::Right, engine::AnchorY::Auto);
  Boost b;
  b.button = &o.addComponent<engine::Button>();
  b.button->normalColor = colour;
  b.symbol = &w::picture(e, prefix + "BoostSymbol", &o, {12, 18, 52, 52}, symbol);
  b.gain = &w::label(e, prefix + "BoostGain", &o, {68, 14, kBoostW - 148, 60}, gain, 44, kWhite, true, TextAlign::Left);
  backdrop(e, prefix + "BoostIconBack", &o, {kBoostW - 78, 8, 72, 72}, {0, 0, 0, 0.25f}, 36);
  b.icon = &w::picture(e, iconName, &o, {kBoostW - 70, 16, 56, 56}, engine::sprites::Coin);
  // Regular, not bold: "Watch Ads to" keeps its size on the narrow tile.
  b.caption = &w::label(e, captionName, &o, {2, 100, kBoostW - 4, 56}, caption, 36, kWhite);
  b.price = &w::label(e, priceName, &o, {4, 160, kBoostW - 8, 70}, "", 48, kPaleGold, true);
  return b;
}

// "+25" over the health button (or "+15" over the power button): flashed for a moment after a purchase.
engine::Text& plusFlash(engine::Engine& e, GameObject& screen, const std::string& name, float x, const std::string& s,
                        Color c) {
  engine::Text& t = w::label(e, name, &screen, {x, kBoostY + 260, kBoostW, 76}, s, 64, c, true);
  w::anchor(t.gameObject(), x < engine::kReferenceWidth / 2 ? engine::AnchorX::Left : engine::AnchorX::Right,
            engine::AnchorY::Auto);
  t.gameObject().setActive(false);
  return t;
}

}  // namespace

void buildDuelExtras(engine::Engine& e, const GamePlayRefs& refs, Velk_GameController& c) {
  c.CoinsSprite = engine::sprites::Coin;
  c.WatchadsSprite = engine::sprites::Video;

  // The duel's coin counter is the controller's coin count too: one number on screen.
  if (auto* game = e.findObjectOfType<GameController>(true)) c.TotalCoinsText = game->coinsText;

  GameObject* screen = refs.gamePannel;
  if (!screen) return;  // no duel screen: the controller's texts stay unset

  // ---- the audience display
  // Folded on a short screen (y 370..444): the bet over the bar, between the two shares.
  ShortScreenHud& hud = shortScreenHud(e);
  GameObject& audience = backdrop(e, "AudiencePanel", screen, {20, 606, 1040, 100}, kShade, 30);
  w::anchor(audience, engine::AnchorX::Auto, engine::AnchorY::Top);
  hud.fold(audience, {20, 370, 1040, 74});
  c.betingText = &w::label(e, "betingText", &audience, {20, 2, 1000, 48}, "", 36, kGold, true);
  hud.fold(c.betingText->gameObject(), {135, 0, 770, 42});
  c.chanceWinText = &w::label(e, "chanceWinText", &audience, {8, 50, 120, 46}, "50%", 38, kPlayerShare, true);
  hud.fold(c.chanceWinText->gameObject(), {8, 13, 120, 48});
  const engine::Rect bar{135, 58, 770, 30}, foldedBar{135, 42, 770, 30};
  hud.fold(backdrop(e, "EnemyChanceBar", &audience, bar, kEnemyRed, 15), foldedBar);
  hud.fold(shareStripes(e, audience, "EnemyChance", bar), foldedBar);  // under the player's share
  GameObject& share = backdrop(e, "chanceWinImage", &audience, bar, kPlayerShare, 15);
  hud.fold(share, foldedBar);
  c.chanceWinImage = share.getComponent<engine::Image>();
  c.chanceWinImage->filled = true;
  c.chanceWinImage->setFillAmount(0.5f);
  hud.fold(backdrop(e, "AudienceBarMiddle", &audience, {518, 52, 4, 42}, kWhite, 0), {518, 36, 4, 42});
  c.EnemyChanceText = &w::label(e, "EnemyChanceText", &audience, {912, 50, 120, 46}, "50%", 38, kEnemyRed, true);
  hud.fold(c.EnemyChanceText->gameObject(), {912, 13, 120, 48});

  // ---- the boosts
  const Boost health = boostButton(e, *screen, "health", "heathGetButton", 16, kGreen, engine::sprites::Heart, "+25",
                                   "healthCoinsImage", "healthPriceText1", "healthPriceText", "Get Health");
  c.heathGetButton = health.button;
  c.healthCoinsImage = health.icon;
  c.healthPriceText1 = health.caption;
  c.healthPriceText = health.price;
  c.healthGainText = health.gain;
  c.healthGainImage = health.symbol;
  c.HealthSprite = engine::sprites::Heart;
  health.button->addListener(engine::calls(c, &Velk_GameController::GetHealth));

  const Boost power =
      boostButton(e, *screen, "power", "powerGetButton", engine::kReferenceWidth - 16 - kBoostW, kBlue,
                  engine::sprites::Bolt, "+15", "powerCoinsImage", "powerPriceText1", "powerPriceText", "Get Power");
  c.powerGetButton = power.button;
  c.powerCoinsImage = power.icon;
  c.powerPriceText1 = power.caption;
  c.powerPriceText = power.price;
  c.powerGainText = power.gain;
  c.powerGainImage = power.symbol;
  c.PowerSprite = engine::sprites::Bolt;
  power.button->addListener(engine::calls(c, &Velk_GameController::GetPower));

  c.plusHealthText = &plusFlash(e, *screen, "plusHealthText", 16, "+25", {0.45f, 1, 0.55f, 1});
  c.plusPowerText =
      &plusFlash(e, *screen, "plusPowerText", engine::kReferenceWidth - 16 - kBoostW, "+15", {0.55f, 0.8f, 1, 1});
  // In a wide window they stand outside the middle column, clear of the fighters.
  constexpr float kOut = kBoostW + 40;
  for (engine::GameObject* o : {&health.button->gameObject(), &power.button->gameObject(),
                                &c.plusHealthText->gameObject(), &c.plusPowerText->gameObject()}) {
    engine::Rect r = o->getComponent<engine::RectTransform>()->rect;
    r.x += r.x < engine::kReferenceWidth / 2 ? -kOut : kOut;
    hud.widen(*o, r);
  }
}

}  // namespace scenes
