// What the duel screen adds to tell whose turn it is and to make blows land:
// the turn ribbon over the fighters' legs, the damage number with its call-out
// (placed over the struck head each blow), a full-screen flash and the
// knock-out banner. None of it catches a touch; all of it starts hidden.
#include "duel/duel_staging.h"
#include "duel/hit_feel.h"
#include "duel/turn_cues.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/widgets.h"
#include "scenes/gameplay/gameplay_duel_parts.h"
#include "scenes/shared/palette.h"

namespace scenes {
namespace {

namespace w = engine::widgets;
using engine::GameObject;
using namespace palette;

// A node whose whole subtree fades together and lets touches through.
GameObject& fadingNode(engine::Engine& e, const std::string& name, GameObject* parent, engine::Rect r) {
  GameObject& o = w::node(e, name, parent, r);
  o.addComponent<engine::ControlGroup>().blocksRaycasts = false;
  o.setActive(false);
  return o;
}

}  // namespace

void buildDuelFeel(engine::Engine& e, GameObject& root, GameObject& duelScreen, GameObject& topBand, GameObject& meter,
                   GameController& game, playerController& player, AiFight& enemy) {
  GameObject& layer = w::node(e, "DuelFeel", &root, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight});

  // ---- the turn ribbon, clear of the fighters' faces and hands: under the
  // HUD, or above the meter where the HUD folds (TurnCues keeps it there)
  GameObject& banner = fadingNode(e, "TurnBanner", &layer, {0, 1202, engine::kReferenceWidth, 168});
  w::anchor(banner, engine::AnchorX::Auto, engine::AnchorY::Top);
  GameObject& ribbon = w::backdrop(e, "TurnBannerRibbon", &banner, {0, 0, engine::kReferenceWidth, 168}, kBlue, 0);
  auto& cues = layer.addComponent<TurnCues>();
  cues.game = &game;
  auto* bandRect = topBand.getComponent<engine::RectTransform>();
  cues.topBand = bandRect;
  cues.hudUnfolded = [bandRect, built = bandRect->rect.h] { return bandRect->rect.h >= built; };
  cues.meterPanel = &meter;
  cues.banner = &banner;
  cues.ribbon = ribbon.getComponent<engine::Image>();
  cues.title = &w::label(e, "TurnBannerTitle", &banner, {40, 0, 1000, 116}, "", 84, kWhite, true);
  cues.line = &w::label(e, "TurnBannerLine", &banner, {40, 116, 1000, 48}, "", 38, kWhite, true);

  // ---- the damage number and call-out, moved to the struck head at each blow
  GameObject& popup = fadingNode(e, "HitPopup", &layer, {320, 900, 440, 260});
  w::anchor(popup, engine::AnchorX::Left, engine::AnchorY::Top);
  auto& feel = layer.addComponent<HitFeel>();
  feel.game = &game;
  feel.player = &player;
  feel.enemy = &enemy;
  feel.duelScreen = &duelScreen;
  feel.popup = &popup;
  auto* band = topBand.getComponent<engine::RectTransform>();
  feel.topBand = band;
  // Each label over a dark copy of itself, readable on faces and sky alike.
  const engine::Color shadow{0, 0, 0, 0.6f};
  feel.callOutShadow = &w::label(e, "", &popup, {5, 5, 440, 80}, "", 64, shadow, true);
  feel.callOutText = &w::label(e, "CallOut", &popup, {0, 0, 440, 80}, "", 64, kGold, true);
  feel.damageShadow = &w::label(e, "", &popup, {7, 87, 440, 180}, "", 110, shadow, true);
  feel.damageText = &w::label(e, "DamageNumber", &popup, {0, 80, 440, 180}, "", 110, kGold, true);

  // ---- the knock-out banner, low on the screen where the meter was, so the
  // fall stays in sight above it
  GameObject& ko = fadingNode(e, "KnockOutBanner", &layer, {0, 1480, engine::kReferenceWidth, 300});
  w::anchor(ko, engine::AnchorX::Auto, engine::AnchorY::Bottom);
  w::backdrop(e, "KnockOutRibbon", &ko, {0, 0, engine::kReferenceWidth, 300}, kShade, 0);
  w::label(e, "KnockOutText", &ko, {40, 5, 1000, 210}, "K.O.!", 170, kGold, true);
  feel.knockOut = &ko;
  feel.knockOutLine = &w::label(e, "KnockOutLine", &ko, {40, 220, 1000, 64}, "", 44, kWhite, true);

  // ---- "ROUND 1" then "FIGHT!" at the end of the intro, over the fighters
  GameObject& round = fadingNode(e, "RoundBanner", &layer, {0, 760, engine::kReferenceWidth, 260});
  w::backdrop(e, "RoundRibbon", &round, {0, 0, engine::kReferenceWidth, 260}, kShade, 0);
  auto& staging = layer.addComponent<DuelStaging>();
  staging.game = &game;
  staging.player = &player;
  staging.enemy = &enemy;
  staging.duelScreen = &duelScreen;
  staging.roundBanner = &round;
  staging.roundText = &w::label(e, "RoundText", &round, {40, 10, 1000, 240}, "", 170, kGold, true);
  staging.feel = &feel;
  // The room a folded band gives over the fighters, from its bottom as built.
  staging.lift = [band, built = band->rect.y + band->rect.h] { return built - (band->rect.y + band->rect.h); };

  // ---- the flash over the whole screen
  GameObject& flash =
      w::backdrop(e, "HitFlash", &layer, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, {1, 1, 1, 0}, 0);
  flash.getComponent<engine::RectTransform>()->fullScreen = true;
  flash.setActive(false);
  feel.flash = flash.getComponent<engine::Image>();
}

}  // namespace scenes
