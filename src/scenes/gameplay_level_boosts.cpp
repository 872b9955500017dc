// The level controller's extras on the duel screen, in the 1080 x 1920
// layout: the audience display under the fighters' cards (y 606..706, left of
// the coin counter), the health boost on the left and the power boost on the
// right of the hint and power-hit row (y 1175..1410) with their "+25" and "+15"
// flashes above them, and the rate-us button under the win panel's card. It
// also binds the duel's power-hit offer and end-panel video offers to the
// controller.
#include <functional>
#include <string>

#include "duel/game_controller.h"
#include "engine/art.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "levelplay/velk_game_controller.h"
#include "platform/widgets.h"
#include "scenes/gameplay_level_parts.h"
#include "scenes/gameplay_palette.h"
#include "scenes/gameplay_refs.h"

namespace scenes {
namespace {

namespace w = platform::widgets;
using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::TextAlign;

using namespace gameplay_palette;
const Color kHealth{0.18f, 0.68f, 0.36f, 1};
const Color kPower{0.2f, 0.45f, 0.92f, 1};
const Color kPlayerShare{0.3f, 0.6f, 1, 1};
const Color kEnemyShare{0.93f, 0.3f, 0.26f, 1};

using w::backdrop;

engine::Text& text(engine::Engine& e, const std::string& name, GameObject* parent, Rect r, const std::string& s,
                   float size, Color c = kWhite, bool bold = true, TextAlign align = TextAlign::Center) {
  return w::label(e, name, parent, r, s, size, c, bold, align);
}

void bind(GameObject* o, std::function<void()> fn) {
  if (!o) return;
  if (auto* b = o->getComponent<engine::Button>()) b->addListener(std::move(fn));
}

// One boost button, top to bottom: what it adds, the coin or video icon, then
// its two captions ("Get Health" over the price, or "Watch Ads to" over "Get
// Health" when the coins are short).
struct Boost {
  engine::Button* button;
  engine::Image* icon;
  engine::Text* caption;
  engine::Text* price;
};

Boost boostButton(engine::Engine& e, GameObject& screen, const std::string& prefix, const std::string& name, float x,
                  Color colour, const char* symbol, const std::string& gain, const std::string& iconName,
                  const std::string& captionName, const std::string& priceName, const std::string& caption) {
  GameObject& o = w::panel(e, name, &screen, {x, 1175, 164, 235}, colour, 32);
  Boost b;
  b.button = &o.addComponent<engine::Button>();
  b.button->normalColor = colour;
  w::picture(e, prefix + "BoostSymbol", &o, {12, 10, 52, 52}, symbol);
  text(e, prefix + "BoostGain", &o, {64, 10, 92, 52}, gain, 36, kWhite, true, TextAlign::Left);
  backdrop(e, prefix + "BoostIconBack", &o, {46, 66, 72, 72}, {0, 0, 0, 0.22f}, 36);
  b.icon = &w::picture(e, iconName, &o, {52, 72, 60, 60}, engine::sprites::Coin);
  b.caption = &text(e, captionName, &o, {4, 140, 156, 40}, caption, 28, kWhite, true);
  b.price = &text(e, priceName, &o, {4, 178, 156, 50}, "", 38, kGold, true);
  return b;
}

// "+25" over the health button (or "+15" over the power button): flashed for a moment after a purchase.
engine::Text& plusFlash(engine::Engine& e, GameObject& screen, const std::string& name, float x,
                        const std::string& s, Color c) {
  engine::Text& t = text(e, name, &screen, {x - 10, 1095, 184, 76}, s, 64, c, true);
  t.gameObject().setActive(false);
  return t;
}

}  // namespace

void buildDuelExtras(engine::Engine& e, const GamePlayRefs& refs, Velk_GameController& c) {
  c.CoinsSprite = engine::sprites::Coin;
  c.WatchadsSprite = engine::sprites::Video;

  // The duel's coin counter is the controller's coin count too: one number on screen.
  if (auto* game = e.findObjectOfType<GameController>(true)) c.TotalCoinsText = game->coinsText;

  Velk_GameController* vc = &c;
  bind(refs.powerHitButton, [vc] { vc->PowerHit(); });
  bind(refs.GetRewardComplete, [vc] { vc->GetReward(); });
  bind(refs.GetRewardFail, [vc] { vc->GetReward(); });

  if (refs.completePannel) {
    engine::Text* caption = nullptr;
    engine::Button& rate = w::button(e, "ShowRateUs", refs.completePannel, {340, 1268, 400, 110}, "RATE US",
                                     {0.95f, 0.68f, 0.1f, 1}, kWhite, &caption);
    caption->gameObject().getComponent<engine::RectTransform>()->rect = {100, 0, 270, 110};
    w::picture(e, "ShowRateUsStar", &rate.gameObject(), {30, 20, 70, 70}, engine::sprites::Star);
    rate.addListener([vc] { vc->ShowRateUs(); });
  }

  GameObject* screen = refs.gamePannel;
  if (!screen) return;  // no duel screen: the controller's texts stay unset

  // ---- the audience display
  GameObject& audience = backdrop(e, "AudiencePanel", screen, {20, 606, 760, 100}, kShade, 30);
  c.betingText = &text(e, "betingText", &audience, {20, 4, 720, 44}, "", 30, kGold, true);
  c.chanceWinText = &text(e, "chanceWinText", &audience, {8, 50, 112, 46}, "50%", 36, kPlayerShare, true);
  backdrop(e, "EnemyChanceBar", &audience, {125, 58, 510, 30}, kEnemyShare, 15);
  GameObject& share = backdrop(e, "chanceWinImage", &audience, {125, 58, 510, 30}, kPlayerShare, 15);
  c.chanceWinImage = share.getComponent<engine::Image>();
  c.chanceWinImage->filled = true;
  c.chanceWinImage->setFillAmount(0.5f);
  backdrop(e, "AudienceBarMiddle", &audience, {378, 52, 4, 42}, kWhite, 0);
  c.EnemyChanceText = &text(e, "EnemyChanceText", &audience, {640, 50, 112, 46}, "50%", 36, kEnemyShare, true);

  // ---- the boosts
  const Boost health = boostButton(e, *screen, "health", "heathGetButton", 12, kHealth, engine::sprites::Heart, "+25",
                                   "healthCoinsImage", "healthPriceText1", "healthPriceText", "Get Health");
  c.heathGetButton = health.button;
  c.healthCoinsImage = health.icon;
  c.healthPriceText1 = health.caption;
  c.healthPriceText = health.price;
  health.button->addListener([vc] { vc->GetHealth(); });

  const Boost power = boostButton(e, *screen, "power", "powerGetButton", 904, kPower, engine::sprites::Bolt, "+15",
                                  "powerCoinsImage", "powerPriceText1", "powerPriceText", "Get Power");
  c.powerGetButton = power.button;
  c.powerCoinsImage = power.icon;
  c.powerPriceText1 = power.caption;
  c.powerPriceText = power.price;
  power.button->addListener([vc] { vc->GetPower(); });

  c.plusHealthText = &plusFlash(e, *screen, "plusHealthText", 12, "+25", {0.45f, 1, 0.55f, 1});
  c.plusPowerText = &plusFlash(e, *screen, "plusPowerText", 904, "+15", {0.55f, 0.8f, 1, 1});
}

}  // namespace scenes
