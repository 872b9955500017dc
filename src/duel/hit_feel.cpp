#include "duel/hit_feel.h"

#include <algorithm>
#include <cmath>

#include "duel/ai_fight.h"
#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "duel/strike_flags.h"
#include "duel/strike_rating.h"
#include "engine/device.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"

namespace {
constexpr double kShakeSeconds = 0.4;
constexpr double kPopupSeconds = 1.1, kPopupFadeFrom = 0.75, kPopupPop = 0.12;
constexpr float kPopupRise = 120;  // layout units over its life, up over the audience bar as it fades

const engine::Color kWhiteFlash{1, 1, 1, 1};
const engine::Color kRedFlash{0.95f, 0.12f, 0.1f, 1};

engine::Color ratingColour(duel::StrikeRating r) {
  switch (r) {
    case duel::StrikeRating::Perfect: return {1, 0.84f, 0.15f, 1};
    case duel::StrikeRating::Great: return {1, 0.58f, 0.15f, 1};
    case duel::StrikeRating::Good: return {1, 1, 1, 1};
    case duel::StrikeRating::Weak: return {0.7f, 0.78f, 0.9f, 1};
  }
  return {1, 1, 1, 1};
}

// The blow's part of the full health, capped at 1 for damage beyond it; a full health of 0 or less
// counts as a whole-health blow.
float share(int damage, int totalHealth) {
  return totalHealth > 0 ? std::clamp(static_cast<float>(damage) / static_cast<float>(totalHealth), 0.0f, 1.0f) : 1.0f;
}
}  // namespace

// A blow of 25 on 100 holds the poses for 0.06 + 0.1 * 0.25 = 0.085 s. An ordinary blow reaches
// 0.16 s at most, so the knock-out's 0.3 s stays clearly longer.
double HitFeel::hitStopSeconds(int damage, int totalHealth, bool knockOut) {
  return knockOut ? 0.3 : 0.06 + 0.1 * share(damage, totalHealth);
}

float HitFeel::shakeAmplitude(int damage, int totalHealth, bool knockOut) {
  const float a = 0.02f + 0.12f * share(damage, totalHealth);
  return knockOut ? a + 0.08f : a;
}

void HitFeel::watchStrike() {
  // The meter stands still from the strike to the next turn; the blow is rated by where it stopped.
  if (wasAction && !playerController::action) {
    meterAtStrike = game->slider ? game->slider->value() : 0.5f;
    powerHitStrike = duel::StrikeFlags::powerHit;  // cleared only when the doubled blow lands
  }
  wasAction = playerController::action;
}

void HitFeel::update() {
  if (!game || !player || !enemy) return;
  // The first pass just takes the starting values; compared with the initial zeros, they would say
  // nothing about a blow.
  if (!seen) {
    lastEnemyHealth = enemy->AiHealth;
    lastPlayerHealth = player->playerHealth;
    wasAction = playerController::action;
    seen = true;
  }
  // Must come before the health checks, since blow() rates the strike by the meter value stored
  // here.
  watchStrike();
  const bool open = duelScreen && duelScreen->activeInHierarchy();
  if (open && enemy->AiHealth < lastEnemyHealth)
    blow(enemy->Head, lastEnemyHealth - enemy->AiHealth, enemy->TotalHealth, true, AiFight::death);
  if (open && player->playerHealth < lastPlayerHealth)
    blow(player->Head, lastPlayerHealth - player->playerHealth, player->TotalHealth, false, playerController::death);
  // Stored even while the duel screen is closed, so a drop in that time is not played when it
  // opens. A rise in health, such as a boost, just moves the mark for the next comparison.
  lastEnemyHealth = enemy->AiHealth;
  lastPlayerHealth = player->playerHealth;
  animate(engine().time());
}

void HitFeel::blow(engine::GameObject* head, int damage, int totalHealth, bool onEnemy, bool knockedOut) {
  const double now = engine().time();
  const bool newKnockOut = knockedOut && knockOutAt < 0;
  // "Reduce motion": a shorter hold, no shake, no flash and no slow motion.
  const bool calm = engine().device().reduceMotion();
  const double stop = hitStopSeconds(damage, totalHealth, newKnockOut) * (calm ? 0.5 : 1.0);
  engine().setAnimationPace(0, stop);
  blowAt = now;
  shake = calm ? 0.0f : shakeAmplitude(damage, totalHealth, newKnockOut);
  engine::Camera* view = engine::Camera::active(engine());
  if (engine::GameObject* before = engine().byId(shakenCamera); before && view && &view->gameObject() != before)
    if (auto* c = before->getComponent<engine::Camera>()) c->shakeOffset = {};
  shakenCamera = view ? view->gameObject().id() : 0;
  // Never more than three flashes a second over the screen, whatever lands:
  // a blow close behind the last one does without.
  if (flash && !calm && (flashAt < 0 || now - flashAt >= kFlashSpacing)) {
    flashAt = now;
    flashPeak = newKnockOut ? 0.8f : onEnemy ? 0.5f : 0.45f;
    flashSeconds = newKnockOut ? 0.5 : 0.2;
    const engine::Color c = onEnemy ? kWhiteFlash : kRedFlash;
    flash->color = {c.r, c.g, c.b, flashPeak};
    flash->gameObject().setActive(true);
  }
  if (newKnockOut) {
    knockOutAt = now;
    slowFrom = calm ? -1 : now + stop;
    slowStarted = false;
    engine::fields::setText(knockOutLine, onEnemy ? "WHAT A SLAP!" : "YOU'RE OUT COLD!");
    knockOutGroup = knockOut ? knockOut->getComponent<engine::ControlGroup>() : nullptr;
    engine::fields::show(knockOut, true);
  }

  say(damage, onEnemy, newKnockOut);
  if (!popup || !damageText) return;
  if (popupSize <= 0) popupSize = damageText->fontSize;
  damageText->text = std::to_string(-damage);  // a blow is at least 1
  std::string call = "OUCH!";
  engine::Color colour = kRedFlash;
  if (onEnemy) {
    const duel::StrikeRating r = duel::rateMeter(meterAtStrike);
    call = powerHitStrike ? "POWER HIT!" : duel::callOut(r);
    colour = powerHitStrike ? ratingColour(duel::StrikeRating::Great) : ratingColour(r);
  }
  damageText->color = colour;
  engine::fields::setText(damageShadow, damageText->text);
  if (callOutText) {
    callOutText->text = call;
    callOutText->color = colour;
  }
  engine::fields::setText(callOutShadow, call);
  popupHead = head;
  popupRect = popup->getComponent<engine::RectTransform>();
  popupGroup = popup->getComponent<engine::ControlGroup>();
  popupSide = Side::Above;
  popupRise = 0;
  place(view);
  popup->setActive(true);
}

void HitFeel::placePopup(const engine::Camera& view) {
  viewStaged = true;
  if (popup && popup->activeSelf()) place(&view);
}

void HitFeel::place(const engine::Camera* view) {
  if (!popupRect) return;
  const engine::Screen& screen = engine().screen;
  const engine::Rect safe = screen.safeArea();
  const float w = popupRect->rect.w, h = popupRect->rect.h;
  // Where it may go: under the top band, over the meter's band, inside the screen.
  float top = safe.y + 740;
  if (topBand) {
    const engine::Rect band = topBand->worldRect();
    top = band.y + band.h + 10;
  }
  const float bottom = std::max(top + h, safe.y + safe.h - 560);
  const float mid = safe.x + safe.w / 2;
  const float roam = std::max(0.0f, (safe.w - engine::kReferenceWidth) / 2);
  auto fit = [&](float cx, float y, float left, float right) {
    return engine::Rect{std::clamp(cx, left + w / 2, std::max(left + w / 2, right - w / 2)) - w / 2,
                        std::clamp(y, top, bottom - h), w, h};
  };

  // The face as shown: the head's middle and its radius (a hat's worth more over it).
  float hx = mid, hy = safe.y + safe.h * 0.45f, r = 0;
  if (view && popupHead) {
    const engine::Vec3 at = popupHead->transform().position();
    float ux = 0, uy = 0;
    if (view->toScreen(at, screen, hx, hy) &&
        view->toScreen(at + view->transform().rotation().rotate({0, kHeadRadius, 0}), screen, ux, uy))
      r = std::hypot(ux - hx, uy - hy);
  }
  const engine::Rect face{hx - r, hy - 1.5f * r, 2 * r, 2.5f * r};
  // Over the head, kept between the boosts at the screen's sides; under the
  // chin; or at the side of the face, over a boost if need be.
  const float gap = 10;
  const engine::Rect spots[] = {
      fit(hx, face.y - gap - h, mid - roam - w / 2, mid + roam + w / 2),
      fit(hx, face.y + face.h + gap, mid - roam - w / 2, mid + roam + w / 2),
      fit(hx + (hx < mid ? 1.0f : -1.0f) * (r + gap + w / 2), hy - h / 2, safe.x, safe.x + safe.w),
  };
  auto covered = [&](const engine::Rect& b) {
    const float ox = std::min(b.x + b.w, face.x + face.w) - std::max(b.x, face.x);
    const float oy = std::min(b.y + b.h, face.y + face.h) - std::max(b.y, face.y);
    return ox > 0 && oy > 0 ? ox * oy : 0.0f;
  };
  // The side it is on stays while it keeps off the face; else the one that covers the least.
  int best = static_cast<int>(popupSide);
  for (int i = 0; i < 3; ++i)
    if (covered(spots[i]) < covered(spots[best]) - 1) best = i;
  popupSide = static_cast<Side>(best);
  const float away = popupSide == Side::Below ? 1.0f : -1.0f;  // it drifts away from the face
  const engine::Rect want{spots[best].x, spots[best].y + away * popupRise, w, h};
  // Placed by its corner: set, see where the layout puts it, correct.
  for (int i = 0; i < 2; ++i) {
    const engine::Rect got = popupRect->worldRect();
    popupRect->rect.x += want.x - got.x;
    popupRect->rect.y += want.y - got.y;
  }
}

// The blow in words: "You slap Nosy Ned: 38, PERFECT", "Nosy Ned slaps you: 31".
void HitFeel::say(int damage, bool onEnemy, bool knockOut) {
  const std::string name = game ? game->enemyName : std::string("Your opponent");
  std::string line;
  if (onEnemy) {
    std::string rating = powerHitStrike ? "POWER HIT" : duel::callOut(duel::rateMeter(meterAtStrike));
    if (!rating.empty() && rating.back() == '!') rating.pop_back();
    line = "You slap " + name + ": " + std::to_string(damage) + ", " + rating;
  } else {
    line = name + " slaps you: " + std::to_string(damage);
  }
  if (knockOut) line += onEnemy ? ". Knock-out!" : ". You are knocked out";
  engine().announce(line);
}

void HitFeel::animate(double now) {
  if (slowFrom >= 0 && !slowStarted && now >= slowFrom) {
    engine().setAnimationPace(kKnockOutSlowRate, kKnockOutSlowSeconds);
    slowStarted = true;
  }
  const double age = blowAt >= 0 ? now - blowAt : 1e9;
  const double flashAge = flashAt >= 0 ? now - flashAt : 1e9;

  // The camera of the blow, by its id: the shake settles on it even if another has taken the view.
  const float left = static_cast<float>(std::max(0.0, 1.0 - age / kShakeSeconds));
  if (left > 0 || shaking) {
    engine::GameObject* camObject = engine().byId(shakenCamera);
    if (auto* cam = camObject ? camObject->getComponent<engine::Camera>() : nullptr) {
      // A jolt that dies in about a swing and a half: a faster shake would flicker.
      const float a = shake * left * left, t = static_cast<float>(age);
      cam->shakeOffset =
          left > 0 ? engine::Vec3{std::sin(t * 26.0f) * a, std::sin(t * 21.0f + 1.1f) * a * 0.8f, 0} : engine::Vec3{};
    }
    shaking = left > 0;
  }

  if (flash && flash->gameObject().activeSelf()) {
    const float a = flashPeak * static_cast<float>(std::max(0.0, 1.0 - flashAge / flashSeconds));
    flash->color.a = a;
    flash->gameObject().setActive(a > 0.01f);
  }

  if (popup && popup->activeSelf()) {
    if (age > kPopupSeconds) {
      popup->setActive(false);
    } else {
      const double k = age / kPopupSeconds;
      const float rise = kPopupRise * static_cast<float>(1.0 - (1.0 - k) * (1.0 - k));
      const double fade = age > kPopupFadeFrom ? 1.0 - (age - kPopupFadeFrom) / (kPopupSeconds - kPopupFadeFrom) : 1.0;
      if (popupGroup) popupGroup->alpha = static_cast<float>(std::max(0.0, fade));
      damageText->fontSize = popupSize * static_cast<float>(1.0 + 0.3 * std::max(0.0, 1.0 - age / kPopupPop));
      if (damageShadow) damageShadow->fontSize = damageText->fontSize;
      popupRise = rise;
      if (!viewStaged) place(engine::Camera::active(engine()));
    }
  }

  // The knock-out banner stays until an end panel takes the screen.
  if (knockOut && knockOut->activeSelf()) {
    const bool panel = (game->completePannel && game->completePannel->activeInHierarchy()) ||
                       (game->failPannel && game->failPannel->activeInHierarchy());
    if (panel) knockOut->setActive(false);
    const double kAge = now - knockOutAt;
    if (knockOutGroup) knockOutGroup->alpha = static_cast<float>(std::clamp(kAge / 0.12, 0.0, 1.0));
  }
}

// A shake cut short would leave its last offset on a camera that outlives this component.
void HitFeel::onDestroy() {
  engine::GameObject* camObject = shaking ? engine().byId(shakenCamera) : nullptr;
  if (auto* cam = camObject ? camObject->getComponent<engine::Camera>() : nullptr) cam->shakeOffset = {};
}
