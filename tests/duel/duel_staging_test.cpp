// The duel as filmed: the intro camera moves and the fighters breathe, with
// "ROUND 1" then "FIGHT!" up to the frame the duel screen opens; a strike is
// filmed from beside the heads so the struck face is in view, away from the
// striker's head, the struck head snaps and squashes and its fighter
// staggers, a PERFECT slap zooms in; a knock-out is filmed as the fighter
// falls, above the K.O. banner. After each step the objects stand as drawn;
// the next frame puts them back before the game runs (the duel with and
// without all this is compared frame by frame in duel_feel_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "duel/duel_staging.h"
#include "duel/turn_cues.h"
#include "engine/device.h"
#include "engine/render.h"
#include "support/duel_run.h"

namespace {

using engine::Quat;
using engine::Vec3;

float apart(const Quat& a, const Quat& b) {
  return std::fabs(a.w - b.w) + std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
}

class DuelStage : public DuelRun {
 protected:
  // Where a world point is drawn, in layout units; false when behind the view.
  bool onScreen(const Vec3& p, float& x, float& y) const {
    const engine::Camera* cam = engine::Camera::active(*eng);
    return cam && cam->toScreen(p, eng->screen, x, y);
  }
  Vec3 at(const std::string& name) const { return obj(name)->transform().position(); }
  void tapPerfect() {
    while (!(TurnCues::tapStrikes(*game) && game->meterRising() && game->slider->value() >= 0.47f &&
             game->slider->value() <= 0.5f) &&
           eng->time() < 60)
      eng->step();
    ASSERT_TRUE(tap());
  }
};

TEST_F(DuelStage, TheIntroMovesAndEndsOnFightAsTheScreenOpens) {
  startDuel(1);
  const engine::GameObject* cam = obj("StartCamera");
  Vec3 lastCam = cam->transform().position();
  Quat lastSpine[2] = {obj("PlayerSpine")->transform().localRotation, obj("EnemySpine")->transform().localRotation};
  int still = 0, stillFighter = 0;
  std::string lastWord;
  double roundAt = -1, fightAt = -1;
  while (!obj("gamePannel")->activeInHierarchy()) {
    ASSERT_LT(eng->time(), 5.0);
    eng->step();
    if (obj("gamePannel")->activeInHierarchy()) break;
    if ((cam->transform().position() - lastCam).length() < 1e-5f) ++still;
    lastCam = cam->transform().position();
    int i = 0;
    for (const char* spine : {"PlayerSpine", "EnemySpine"}) {
      const Quat now = obj(spine)->transform().localRotation;
      if (apart(now, lastSpine[i]) < 1e-6f) ++stillFighter;
      lastSpine[i++] = now;
    }
    const std::string word = obj("RoundBanner")->activeInHierarchy() ? text("RoundText")->text : "";
    if (word == "ROUND 1" && roundAt < 0) roundAt = eng->time();
    if (word == "FIGHT!" && fightAt < 0) fightAt = eng->time();
    lastWord = word;
  }
  EXPECT_EQ(still, 0) << "the intro camera never stands still";
  EXPECT_EQ(stillFighter, 0) << "the fighters never stand pixel-still";
  EXPECT_NEAR(roundAt, DuelStaging::kRoundFrom, 1.0 / 60);
  EXPECT_NEAR(fightAt, DuelStaging::kFightFrom, 1.0 / 60);
  EXPECT_EQ(lastWord, "FIGHT!") << "up to the last frame of the intro";
  EXPECT_NEAR(eng->time(), DuelStaging::kIntroSeconds, 1.0 / 60) << "the screen opens when it always did";
  EXPECT_FALSE(obj("RoundBanner")->activeInHierarchy()) << "gone on the frame the screen opens";

  // Between strikes the fighters still breathe.
  Quat spine = obj("EnemySpine")->transform().localRotation;
  for (int f = 0; f < 120; ++f) {
    eng->step();
    const Quat now = obj("EnemySpine")->transform().localRotation;
    EXPECT_GT(apart(now, spine), 1e-6f) << "frame " << f;
    spine = now;
  }
}

TEST_F(DuelStage, APerfectSlapIsSeenOnTheStruckFace) {
  startDuel(1, 80, 100);  // the PERFECT slap leaves the opponent standing; the next knocks out
  obj("GameTutorial")->setActive(false);
  skipIntro();
  const float fov = engine::Camera::active(*eng)->fieldOfView;
  tapPerfect();
  const int before = enemy->AiHealth;
  while (enemy->AiHealth == before && eng->time() < 30) eng->step();
  ASSERT_LT(enemy->AiHealth, before);
  ASSERT_GT(enemy->AiHealth, 0);
  const Vec3 standing = enemy->gameObject().transform().position();
  eng->runFor(0.15);
  const engine::Camera* cam = engine::Camera::active(*eng);
  EXPECT_LT(cam->fieldOfView, fov * 0.9f) << "the zoom";
  EXPECT_NE(obj("EnemyHead")->transform().localScale, (Vec3{1, 1, 1})) << "the face squashes";
  EXPECT_GT((enemy->gameObject().transform().position() - standing).length(), 0.05f) << "the stagger";
  EXPECT_GT(eng->animationPace(), 0.0f);
  EXPECT_LT(eng->animationPace(), 1.0f) << "slow motion after the hit-stop";
  // The struck face is in the view's middle and well clear of the striker's head.
  float ex = 0, ey = 0, px = 0, py = 0;
  ASSERT_TRUE(onScreen(at("EnemyHead"), ex, ey));
  const engine::Rect safe = eng->screen.safeArea();
  EXPECT_GT(ex, safe.x + safe.w * 0.15f);
  EXPECT_LT(ex, safe.x + safe.w * 0.85f);
  EXPECT_GT(ey, safe.y + safe.h * 0.2f);
  EXPECT_LT(ey, safe.y + safe.h * 0.75f);
  if (onScreen(at("PlayerHead"), px, py)) {
    EXPECT_GT(std::hypot(ex - px, ey - py), 300.0f) << "the striker's head is not in front of the face";
  }
  // Back to the game's own view before the turn passes.
  eng->runFor(2.5);
  EXPECT_FALSE(eng->find("DuelFeel")->getComponent<DuelStaging>()->filmingStrike());
  EXPECT_EQ(engine::Camera::active(*eng)->fieldOfView, fov);

  // The knock-out: the fall is filmed, above the K.O. banner.
  while (!TurnCues::tapStrikes(*game) && eng->time() < 60) eng->step();
  ASSERT_TRUE(tap());
  while (!AiFight::death && eng->time() < 70) eng->step();
  ASSERT_TRUE(AiFight::death);
  eng->runFor(2.5);
  const engine::Rect band = obj("KnockOutBanner")->getComponent<engine::RectTransform>()->worldRect();
  ASSERT_TRUE(obj("KnockOutBanner")->activeInHierarchy());
  for (const char* part : {"EnemyHead", "EnemySpine"}) {
    float x = 0, y = 0;
    ASSERT_TRUE(onScreen(at(part), x, y)) << part;
    EXPECT_GT(x, safe.x);
    EXPECT_LT(x, safe.x + safe.w);
    EXPECT_LT(y, band.y) << part << " above the banner";
    EXPECT_GT(y, safe.y + 700) << part << " below the top band";
  }
}

// "Reduce motion": cut, no zoom, no slow motion, a softer snap.
TEST_F(DuelStage, ReducedMotionCutsWithoutZoomOrSlowMotion) {
  eng->device().setReduceMotion(true);
  startDuel(1, 80, 100);
  obj("GameTutorial")->setActive(false);
  skipIntro();
  const float fov = engine::Camera::active(*eng)->fieldOfView;
  tapPerfect();
  const int before = enemy->AiHealth;
  bool slowed = false, zoomed = false;
  for (int f = 0; f < 120; ++f) {
    eng->step();
    slowed = slowed || (eng->animationPace() > 0 && eng->animationPace() < 1);
    zoomed = zoomed || engine::Camera::active(*eng)->fieldOfView < fov;
    EXPECT_EQ(engine::Camera::active(*eng)->shakeOffset, engine::Vec3{});
  }
  EXPECT_LT(enemy->AiHealth, before);
  EXPECT_FALSE(slowed);
  EXPECT_FALSE(zoomed);
  EXPECT_FALSE(obj("HitFlash")->activeInHierarchy());
}

// The PERFECT zoom shows the struck face, and the damage number and its
// call-out, as drawn on the view the strike is filmed with, never cover it:
// on a tall phone, on a short one whose HUD folds, and in a landscape window.
struct Screen {
  const char* name;
  int w, h;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class DuelPopup : public DuelStage, public ::testing::WithParamInterface<Screen> {};

TEST_P(DuelPopup, ThePerfectZoomShowsTheFaceWithTheDamageOffIt) {
  eng->screen.setSize(GetParam().w, GetParam().h);
  startDuel(1, 80, 100);
  obj("GameTutorial")->setActive(false);
  skipIntro();
  const float fov = engine::Camera::active(*eng)->fieldOfView;
  tapPerfect();
  engine::GameObject* popup = obj("HitPopup");
  while (!popup->activeInHierarchy() && eng->time() < 30) eng->step();
  ASSERT_TRUE(popup->activeInHierarchy());
  ASSERT_EQ(text("CallOut")->text, "PERFECT!");
  int frames = 0, zoomFrames = 0;
  bool zoomed = false;
  float turned = 0;
  for (; popup->activeInHierarchy() && frames < 120; ++frames) {
    // The face: the square round the head's sphere as the view draws it.
    const Vec3 c = at("EnemyHead");
    const float r = 0.135f;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float dx : {-r, r})
      for (float dy : {-r, r})
        for (float dz : {-r, r}) {
          float x = 0, y = 0;
          ASSERT_TRUE(onScreen({c.x + dx, c.y + dy, c.z + dz}, x, y));
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    zoomed = zoomed || engine::Camera::active(*eng)->fieldOfView < fov * 0.9f;
    if (zoomed) {  // how far the face is turned from the view: 90 degrees is its profile
      const Vec3 facing = obj("EnemyHead")->transform().rotation().rotate({0, 0, 1});
      Vec3 toView = engine::Camera::active(*eng)->transform().position() - c;
      toView = toView * (1 / toView.length());
      turned += std::acos(std::clamp(facing.dot(toView), -1.0f, 1.0f)) * 180 / 3.14159265f;
      ++zoomFrames;
    }
    for (const char* label : {"CallOut", "DamageNumber"}) {
      const engine::Rect b = obj(label)->getComponent<engine::RectTransform>()->worldRect();
      const float ox = std::min(b.x + b.w, x1) - std::max(b.x, x0), oy = std::min(b.y + b.h, y1) - std::max(b.y, y0);
      EXPECT_FALSE(ox > 0 && oy > 0) << label << " on the face at frame " << frames << " of the popup: label [" << b.x
                                     << ", " << b.y << ", " << b.w << ", " << b.h << "], face [" << x0 << ", " << y0
                                     << " to " << x1 << ", " << y1 << "]";
      const engine::Rect screen = eng->screen.canvas();
      EXPECT_GE(b.x, screen.x);
      EXPECT_LE(b.x + b.w, screen.x + screen.w);
    }
    eng->step();
  }
  EXPECT_TRUE(zoomed) << "the zoom came while the popup was up";
  // The zoom comes round in front of the face as the head snaps away (filmed
  // from the side, it saw the ear and the back of the head, 70 to 95 degrees).
  EXPECT_LT(turned / std::max(1, zoomFrames), 55.0f) << "degrees the face turned from the view, on average";
  EXPECT_GT(frames, 30);
}

INSTANTIATE_TEST_SUITE_P(Screens, DuelPopup,
                         ::testing::Values(Screen{"412x915", 412, 915}, Screen{"360x640", 360, 640},
                                           Screen{"1280x720", 1280, 720}),
                         [](const ::testing::TestParamInfo<Screen>& p) { return std::string(p.param.name); });

TEST(DuelStaging, LookAtFacesItsTarget) {
  for (const Vec3 to : {Vec3{0, 0, 5}, Vec3{3, -1, 2}, Vec3{-2, 1.5f, -4}, Vec3{0.5f, -3, -0.2f}}) {
    const Vec3 from{1, 2, 0.5f};
    const Vec3 d = to - from;
    const Vec3 f = DuelStaging::lookAt(from, to).rotate({0, 0, 1});
    EXPECT_NEAR(f.dot(d * (1 / d.length())), 1.0f, 1e-4f);
  }
  EXPECT_LT(DuelStaging::snapDegrees(10, 100), DuelStaging::snapDegrees(60, 100));
  EXPECT_LT(DuelStaging::squash(10, 100), DuelStaging::squash(60, 100));
}

}  // namespace
