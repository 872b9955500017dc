#include "duel/duel_staging.h"

#include <algorithm>
#include <cmath>

#include "duel/ai_fight.h"
#include "duel/game_controller.h"
#include "duel/hit_feel.h"
#include "duel/player_controller.h"
#include "duel/strike_flags.h"
#include "duel/strike_rating.h"
#include "engine/animator.h"
#include "engine/device.h"
#include "engine/pose_overlay.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"

namespace {
using engine::Quat;
using engine::Vec3;

constexpr float kPi = 3.14159265f;
const Vec3 kUp{0, 1, 0};

float share(int damage, int totalHealth) {
  return totalHealth > 0 ? std::clamp(static_cast<float>(damage) / static_cast<float>(totalHealth), 0.0f, 1.0f) : 1.0f;
}
// 0 to 1 with a soft start and end.
float smooth(double u) {
  const float x = static_cast<float>(std::clamp(u, 0.0, 1.0));
  return x * x * (3 - 2 * x);
}
Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
Vec3 flat(Vec3 v) {
  v.y = 0;
  const float n = v.length();
  return n > 1e-4f ? v * (1 / n) : Vec3{0, 0, 1};
}
int strikesOf(const engine::Animator* a) {
  if (!a) return 0;
  int n = 0;
  for (int i = 1; i <= 8; ++i) n += a->triggerCount("action" + std::to_string(i));
  return n;
}
}  // namespace

Quat DuelStaging::lookAt(const Vec3& from, const Vec3& to) {
  const Vec3 d = to - from;
  const float yaw = std::atan2(d.x, d.z), pitch = std::atan2(-d.y, std::hypot(d.x, d.z));
  return Quat::euler(pitch * 180 / kPi, yaw * 180 / kPi, 0);
}

float DuelStaging::snapDegrees(int damage, int totalHealth) { return 12 + 38 * share(damage, totalHealth); }
float DuelStaging::squash(int damage, int totalHealth) { return 0.12f + 0.3f * share(damage, totalHealth); }

bool DuelStaging::calm() const { return engine().device().reduceMotion(); }

void DuelStaging::bind(Fighter& f, engine::GameObject& root, const std::string& prefix, float phase) {
  f.root = &root;
  f.rig = engine().find(prefix + "Rig");
  f.spine = engine().find(prefix + "Spine");
  f.neck = engine().find(prefix + "Neck");
  f.head = engine().find(prefix + "Head");
  f.shoulder = engine().find(prefix + "ShoulderL");
  f.elbow = engine().find(prefix + "ElbowL");
  f.animator = root.getComponent<engine::Animator>();
  f.lastStrikes = strikesOf(f.animator);
  f.phase = phase;
}

void DuelStaging::start() {
  startedAt = engine().time();
  if (!introCamera) introCamera = engine().find("StartCamera");
  if (player) {
    bind(me, player->gameObject(), "Player", 0);
    me.lastHealth = player->playerHealth;
  }
  if (enemy) {
    bind(them, enemy->gameObject(), "Enemy", 2.1f);
    them.lastHealth = enemy->AiHealth;
  }
  if (roundBanner) {
    roundGroup = roundBanner->getComponent<engine::ControlGroup>();
    roundBanner->setActive(false);
  }
}

void DuelStaging::watch(Fighter& f, int health, int totalHealth, bool down, bool onEnemy, double now) {
  const int strikes = strikesOf(f.animator);
  if (strikes > f.lastStrikes && !f.down) {
    // This fighter strikes: film the other one's face from beside the two heads.
    strikeAt = now;
    blowAt = -1;
    strikeOnEnemy = !onEnemy;
    perfect = strikeOnEnemy && game && game->slider &&
              duel::rateMeter(game->slider->value()) == duel::StrikeRating::Perfect && !duel::StrikeFlags::powerHit;
    slowStarted = false;
    slowFrom = -1;
    side = 0;
  }
  f.lastStrikes = strikes;
  if (health < f.lastHealth) {
    const int damage = f.lastHealth - health;
    const bool firstFall = down && !f.down;
    f.blowAt = now;
    f.snap = snapDegrees(damage, totalHealth);
    f.squash = squash(damage, totalHealth);
    f.stagger = 0.1f + 0.3f * share(damage, totalHealth);
    if (blowAt < 0) blowAt = now;
    if (firstFall) knockOutAt = now;
    // Slow motion once the hit-stop has let go; a knock-out has its own.
    if (perfect && onEnemy && !down && slowFrom < 0 && !calm())
      slowFrom = now + HitFeel::hitStopSeconds(damage, totalHealth, false);
  }
  f.lastHealth = health;
  f.down = down;
}

void DuelStaging::lateUpdate() {
  if (!game || !player || !enemy || !me.root || !them.root) return;
  const double now = engine().time();
  watch(me, player->playerHealth, player->TotalHealth, playerController::death, false, now);
  watch(them, enemy->AiHealth, enemy->TotalHealth, AiFight::death, true, now);
  if (slowFrom >= 0 && !slowStarted && now >= slowFrom) {
    engine().setAnimationPace(kPerfectSlowRate, kPerfectSlowSeconds);
    slowStarted = true;
  }
  // The fighters' own moves first, then the cameras, which frame them as shown.
  const bool inIntro = !introOver;
  for (Fighter* f : {&me, &them}) {
    idle(*f, now, inIntro);
    react(*f, now);
  }
  intro(now);
  reframe();
  filmStrike(now);
  if (engine::Camera* cam = feel ? engine::Camera::active(engine()) : nullptr) feel->placePopup(*cam);
}

void DuelStaging::reframe() {
  if (!lift || !introOver) return;
  const float units = lift();
  engine::Camera* cam = engine::Camera::active(engine());
  if (units <= 0 || !cam || (introCamera && &cam->gameObject() == introCamera)) return;
  // The view turns down by the angle that moves its middle up by `units`.
  const engine::Screen& s = engine().screen;
  const float h = static_cast<float>(std::max(1, s.height()));
  const float half = cam->fieldOfViewFor(static_cast<float>(s.width()) / h) * kPi / 360;
  const float pitch = std::atan(2 * units * s.scale() / h * std::tan(half));
  engine::PoseOverlay::of(engine()).turn(cam->gameObject(), Quat::euler(pitch * 180 / kPi, 0, 0));
}

void DuelStaging::intro(double now) {
  if (introOver) return;
  if (duelScreen && duelScreen->activeInHierarchy()) {
    introOver = true;
    engine::fields::show(roundBanner, false);
    return;
  }
  const double age = now - startedAt;
  engine::PoseOverlay& overlay = engine::PoseOverlay::of(engine());
  if (introCamera && introCamera->activeInHierarchy()) {
    // A slow arc round the two fighters, closing in.
    const Vec3 mid = (me.root->transform().position() + them.root->transform().position()) * 0.5f + kUp * 1.3f;
    const float e = smooth(age / kIntroSeconds), k = calm() ? 0.35f : 1.0f;
    const Quat arc = Quat::axisAngle(kUp, (-10 + 20 * e) * k);
    const engine::Transform& t = introCamera->transform();
    const Vec3 from = t.position() - mid;
    overlay.place(*introCamera, mid + arc.rotate(from) * (1 - 0.2f * e * k), (arc * t.rotation()).normalized());
  }
  if (roundBanner && roundText && age >= kRoundFrom) {
    const bool fight = age >= kFightFrom;
    roundText->text = fight ? "FIGHT!" : "ROUND 1";
    if (!roundBanner->activeSelf()) roundBanner->setActive(true);
    // The band fades in once; "FIGHT!" takes the place of "ROUND 1" on it.
    if (roundGroup) roundGroup->alpha = smooth((age - kRoundFrom) / 0.12);
  }
}

void DuelStaging::filmStrike(double now) {
  if (strikeAt < 0) return;
  engine::Camera* cam = engine::Camera::active(engine());
  if (!cam || (introCamera && &cam->gameObject() == introCamera)) return;
  const Fighter& struck = strikeOnEnemy ? them : me;
  const Fighter& striker = strikeOnEnemy ? me : them;
  if (!struck.head || !striker.head) return;
  const bool knockedOut = knockOutAt >= strikeAt;
  const bool soft = calm();

  // How much the strike's view has taken over from the game's camera.
  const double since = now - strikeAt;
  float w = soft ? 1.0f : smooth(since / 0.22);
  if (!knockedOut) {
    const double endAt = blowAt >= 0 ? blowAt + 1.1 : strikeAt + 2.2;
    if (now >= endAt) w *= soft ? 0.0f : 1 - smooth((now - endAt) / 0.35);
    if (now >= endAt + 0.35) {
      strikeAt = -1;
      return;
    }
  }
  if (w <= 0) return;

  const engine::Transform& t = cam->transform();
  const Vec3 hs = struck.head->transform().position(), ha = striker.head->transform().position();
  const Vec3 u = flat(hs - ha), across{u.z, 0, -u.x};
  const Vec3 mid = (hs + ha) * 0.5f;
  if (side == 0) side = (t.position() - mid).dot(across) >= 0 ? 1 : -1;
  Vec3 eye, target;
  if (knockedOut) {
    // Far enough to see the whole fall, from the side.
    eye = mid + across * (2.3f * static_cast<float>(side)) - u * 0.2f + kUp * 0.25f;
    target = struck.root->transform().position() + u * 0.5f + kUp * 0.8f;
  } else {
    // Beside the striker's shoulder, looking into the struck face; a PERFECT
    // slap's zoom comes round in front of the face as the head snaps away.
    const float round = perfectZoom(now);
    eye = mid + across * ((1.7f - 0.8f * round) * static_cast<float>(side)) - u * (1.0f + 0.6f * round) + kUp * 0.12f;
    target = hs * 0.8f + ha * 0.2f + kUp * 0.1f;  // the face a little under the middle, clear of the top band
  }
  const Vec3 pos = lerp(t.position(), eye, w);
  const Quat rot = Quat::slerp(t.rotation(), lookAt(eye, target), w);
  engine::PoseOverlay& overlay = engine::PoseOverlay::of(engine());
  overlay.place(cam->gameObject(), pos, rot);

  // A PERFECT slap zooms on the face for a moment.
  if (const float z = knockedOut ? 0.0f : perfectZoom(now); z > 0)
    overlay.fieldOfView(*cam, cam->fieldOfView * (1 - (1 - kPerfectZoom) * z));
}

float DuelStaging::perfectZoom(double now) const {
  if (!perfect || calm() || blowAt < 0) return 0;
  const double a = now - blowAt;
  return smooth(a / 0.12) * (1 - smooth((a - 0.85) / 0.3));
}

void DuelStaging::idle(Fighter& f, double now, bool inIntro) {
  if (f.down || !f.spine || !f.rig) return;  // out cold: only the fall moves
  engine::PoseOverlay& overlay = engine::PoseOverlay::of(engine());
  const float t = static_cast<float>(now) + f.phase;
  // Breathing and a slow sway, always; a fighter's bounce during the intro.
  const float breath = std::sin(t * 2 * kPi / 3.1f), sway = std::sin(t * 2 * kPi / 4.3f);
  overlay.turn(*f.spine, Quat::euler(1.6f * breath, 2.2f * std::sin(t * 2 * kPi / 5.7f), 1.8f * sway));
  const float bounce = inIntro ? 0.022f * std::fabs(std::sin(t * kPi * 1.7f)) : 0.0f;
  overlay.move(*f.rig, {0, 0.008f * breath + bounce, 0});
  if (f.neck) overlay.turn(*f.neck, Quat::euler(-1.0f * breath, 3.0f * std::sin(t * 2 * kPi / 6.3f), 0));

  // Now and then a taunt with the free fist: twice in the intro, then between
  // strikes while no clip of the fighter's own plays.
  if (!f.shoulder || !f.elbow) return;
  const double age = now - startedAt;
  double from = -1;
  const double tauntAt = &f == &them ? 0.5 : 1.7;
  if (inIntro && age >= tauntAt && age < tauntAt + 1.2) {
    from = startedAt + tauntAt;
  } else if (!inIntro && f.animator && f.animator->playing().empty() && strikeAt < 0) {
    const double period = &f == &them ? 9.0 : 11.0;
    const double m = std::fmod(now + f.phase, period);
    if (m < 1.2) from = now - m;
  }
  if (from < 0) return;
  const float a = static_cast<float>(now - from);
  const float k = std::sin(kPi * std::clamp(a / 1.2f, 0.0f, 1.0f));
  overlay.turn(*f.shoulder, Quat::euler(0, 0, -140 * k));
  overlay.turn(*f.elbow, Quat::euler((-35 - 30 * std::sin(a * 15)) * k, 0, 0));
}

void DuelStaging::react(Fighter& f, double now) {
  if (f.blowAt < 0 || !f.head) return;
  const float a = static_cast<float>(now - f.blowAt);
  if (a > 1.6f) {
    f.blowAt = -1;
    return;
  }
  const float k = calm() ? 0.5f : 1.0f;
  engine::PoseOverlay& overlay = engine::PoseOverlay::of(engine());
  // The head snaps away from the hand and springs back.
  const float snap = f.snap * k * std::exp(-a / 0.22f) * std::cos(a * 13);
  if (f.neck) overlay.turn(*f.neck, Quat::euler(-0.3f * snap, snap, 0.45f * snap));
  // The face flattens under the hand, then bounces round again.
  const float sq = f.squash * k * std::exp(-a / 0.1f) * std::cos(a * 26);
  overlay.scale(*f.head, {1 + sq, 1 - 0.6f * sq, 1 - sq});
  // The fighter staggers back and finds their feet (a knock-out falls instead).
  if (f.down || !f.root) return;
  const float back = f.stagger * k * (a < 0.12f ? a / 0.12f : std::exp(-(a - 0.12f) / 0.4f));
  overlay.move(*f.root, f.root->transform().rotation().rotate({0, 0, -back}));
  if (f.spine) overlay.turn(*f.spine, Quat::euler(-30 * back, 0, 0));
}
