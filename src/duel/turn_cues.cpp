#include "duel/turn_cues.h"

#include <algorithm>
#include <cctype>

#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "duel/strike_flags.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"

namespace {
constexpr double kFadeIn = 0.15, kFadeOut = 0.25;
constexpr float kAboveMeter = 20;  // layout units between the ribbon and the meter under it

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

bool TurnCues::tapStrikes(const GameController& game) {
  return playerController::action && !duel::StrikeFlags::powerHit && game.touchPannel &&
         game.touchPannel->activeInHierarchy();
}

void TurnCues::showBanner(const std::string& t, const std::string& l, engine::Color colour, double until) {
  // The card says whose turn it is; it comes up with the screen, maybe later in this frame.
  if (tips && tipsPanel && tips->gameObject().activeSelf() && (!tips->started() || tipsPanel->activeSelf())) return;
  if (title) {
    if (titleSize <= 0) titleSize = title->fontSize;
    title->text = t;
  }
  engine::fields::setText(line, l);
  if (ribbon) ribbon->color = colour;
  shownAt = engine().time();
  hideAt = until;
  engine::fields::show(banner, true);
}

// Clear of the fighters' faces and hands: in the band under the HUD where
// it stands unfolded, else (the fighters lifted up under a folded HUD) just
// above the meter (where it stands even while hidden), over their legs.
void TurnCues::placeBanner() {
  auto* rt = banner->getComponent<engine::RectTransform>();
  auto* meter = meterPanel ? meterPanel->getComponent<engine::RectTransform>() : nullptr;
  if (!rt || !meter) return;
  const bool underTheHud = topBand && hudUnfolded && hudUnfolded();
  // Placed by its corner: set, see where the layout puts it, correct.
  for (int i = 0; i < 2; ++i) {
    const engine::Rect got = rt->worldRect();
    if (underTheHud) {
      const engine::Rect band = topBand->worldRect();
      rt->rect.y += band.y + band.h - got.y;
    } else {
      rt->rect.y += meter->worldRect().y - kAboveMeter - (got.y + got.h);
    }
  }
}

void TurnCues::lateUpdate() {
  if (!game) return;
  const bool live = tapStrikes(*game);
  if (meterPanel && meterPanel->activeSelf() != live) meterPanel->setActive(live);
  const double now = engine().time();
  if (live && !tapWasLive) {
    showBanner("YOUR TURN!", "Stop the meter in the middle", playerColour, now + kPlayerBannerSeconds);
    engine().announce("Your turn");
  }
  if (!live && tapWasLive && hideAt > now) hideAt = now;  // the tap is in: the ribbon makes way for the blow
  tapWasLive = live;

  const bool winding = game->opponentWindingUp();
  if (winding && !windingWas)
    showBanner("GET READY!", upper(game->enemyName) + " IS ABOUT TO SLAP", enemyColour, 1e300);
  if (!winding && windingWas && hideAt > now) hideAt = now;  // the strike is coming: the ribbon goes
  windingWas = winding;

  if (!banner || !banner->activeSelf()) return;
  placeBanner();
  if (now >= hideAt + kFadeOut) {
    banner->setActive(false);
    return;
  }
  // Fades in with the title landing from a little larger, fades out at the end.
  const double in = std::clamp((now - shownAt) / kFadeIn, 0.0, 1.0);
  const double out = now > hideAt ? 1.0 - (now - hideAt) / kFadeOut : 1.0;
  if (!bannerGroup) bannerGroup = banner->getComponent<engine::ControlGroup>();
  if (bannerGroup) bannerGroup->alpha = static_cast<float>(std::min(in, out));
  if (title && titleSize > 0) title->fontSize = titleSize * static_cast<float>(1.0 + 0.2 * (1.0 - in));
}
