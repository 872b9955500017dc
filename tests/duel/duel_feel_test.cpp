// The duel screen's cues and hit effects, played through the engine's loop:
// the meter and the tap prompt show exactly while a tap fires the strike,
// the ribbons follow the turns, the call-out follows the meter, and a whole
// duel with the effects plays exactly as one without them.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/duel_state.h"
#include "duel/duel_staging.h"
#include "duel/hit_feel.h"
#include "duel/strike_rating.h"
#include "duel/turn_cues.h"
#include "engine/random.h"
#include "engine/render.h"
#include "support/duel_run.h"
// GCC 12 warns falsely (-Wrestrict) on the string joins of the layout check once inlined in a Release build.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include "support/layout_check.h"
#pragma GCC diagnostic pop

namespace {

class DuelFeel : public DuelRun {
 protected:
  bool shown(const std::string& name) const { return obj(name)->activeInHierarchy(); }
  std::string banner() const { return shown("TurnBanner") ? text("TurnBannerTitle")->text : ""; }
  // Steps until the strike has fired; false if it does not within a second.
  bool untilStruck() {
    for (int i = 0; i < 60 && playerController::action; ++i) eng->step();
    return !playerController::action;
  }
  // Steps until the blow on the opponent lands; false after two seconds.
  bool untilLanded(int before) {
    for (int i = 0; i < 120 && enemy->AiHealth == before; ++i) eng->step();
    return enemy->AiHealth != before;
  }
};

// Over three turns, one of them fired by a power hit: each frame the meter,
// its power number and the tap prompt are up exactly while the turn is open
// and the tap surface takes the tap, and never otherwise; the ribbons say
// "YOUR TURN!" as each turn opens and "GET READY!" for exactly the 3 s the
// opponent winds up.
// While level 1's tips card is up it says whose turn it is, and no ribbon
// comes over its buttons.
TEST_F(DuelFeel, TheTipsCardHoldsTheRibbonsBack) {
  startDuel(1);
  skipIntro();
  for (int i = 0; i < 60 * 12; ++i) {
    eng->step();
    ASSERT_TRUE(obj("MsgPanel")->activeInHierarchy());
    ASSERT_FALSE(shown("TurnBanner")) << "at " << eng->time();
  }
}

TEST_F(DuelFeel, PromptAndCuesShowExactlyWhileTheyMatter) {
  startDuel(1, 20, 500);                  // weak and tough: three full exchanges
  obj("GameTutorial")->setActive(false);  // level 1's tips card holds the ribbons back (below)
  skipIntro();
  int framesLive = 0, framesDead = 0, turnsOpened = 0;
  double windUpFrom = -1;
  std::vector<double> windUps;
  bool wasLive = true, wasWinding = false;
  auto stepAndCheck = [&] {
    eng->step();
    const bool live = playerController::action && shown("touchPannel") && !Velk_GameController::powerHit;
    (live ? framesLive : framesDead) += 1;
    EXPECT_EQ(shown("MeterPanel"), live) << "at " << eng->time();
    EXPECT_EQ(shown("powerText"), live) << "at " << eng->time();
    EXPECT_EQ(shown("TapPrompt"), live) << "at " << eng->time();
    // A tap surface that can be pressed always fires a strike.
    if (button("touchPannel")->canPress()) {
      EXPECT_TRUE(playerController::action) << "at " << eng->time();
    }
    if (live && !wasLive) {
      ++turnsOpened;
      EXPECT_EQ(banner(), "YOUR TURN!");
    }
    wasLive = live;
    const bool winding = game->opponentWindingUp();
    if (winding) {
      EXPECT_EQ(banner(), "GET READY!") << "at " << eng->time();
    }
    if (winding && !wasWinding) windUpFrom = eng->time();
    if (!winding && wasWinding) windUps.push_back(eng->time() - windUpFrom);
    wasWinding = winding;
    return live;
  };
  for (int turn = 1; turn <= 3; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    ASSERT_TRUE(playerController::action);
    for (int f = 0; f < 30; ++f) stepAndCheck();
    if (turn == 2) {
      Velk_GameController::powerHit = true;  // the video was watched: the strike fires by itself
    } else {
      ASSERT_TRUE(tap());
    }
    while (playerController::action) stepAndCheck();
    if (turn == 2) {
      // Fired without a tap: the prompt is gone and a tap now does nothing at all.
      EXPECT_FALSE(button("touchPannel")->canPress());
      EXPECT_FALSE(tap());
      EXPECT_FALSE(Velk_GameController::slap);
    }
    for (int f = 0; f < 60 * 15 && !stepAndCheck(); ++f) {
    }
  }
  EXPECT_EQ(turnsOpened, 3);
  ASSERT_EQ(windUps.size(), 3u);
  for (double d : windUps) EXPECT_NEAR(d, 3.0, 1.0 / 60);
  EXPECT_GT(framesLive, 80);
  EXPECT_GT(framesDead, 60 * 13 * 3);
}

// The call-out is the meter's rating where the strike stopped it, over the
// damage that blow dealt.
TEST_F(DuelFeel, CallOutFollowsTheMeter) {
  struct Case {
    float meterFrom;  // tap on the first frame the rising meter reaches this
    const char* callOut;
  };
  for (const Case c : {Case{0.47f, "PERFECT!"}, Case{0.36f, "GREAT!"}, Case{0.24f, "GOOD"}, Case{0.03f, "WEAK"}}) {
    SCOPED_TRACE(c.callOut);
    restart();
    startDuel(1);
    skipIntro();
    // The first rising sweep from 0.
    while (!(game->meterRising() && game->slider->value() >= c.meterFrom - 0.001f)) eng->step();
    const int before = enemy->AiHealth;
    ASSERT_TRUE(tap());
    ASSERT_TRUE(untilStruck());
    const float stopped = game->slider->value();
    ASSERT_TRUE(untilLanded(before));
    EXPECT_EQ(duel::callOut(duel::rateMeter(stopped)), c.callOut) << "meter " << stopped;
    EXPECT_TRUE(shown("HitPopup"));
    EXPECT_EQ(text("CallOut")->text, c.callOut);
    EXPECT_EQ(text("DamageNumber")->text, std::to_string(enemy->AiHealth - before));  // "-35"
  }
}

TEST(StrikeRating, BandsAroundTheMiddle) {
  struct Case {
    float meter;
    duel::StrikeRating rating;
  };
  using R = duel::StrikeRating;
  for (const Case c : {Case{0.5f, R::Perfect}, Case{0.46f, R::Perfect}, Case{0.54f, R::Perfect}, Case{0.43f, R::Great},
                       Case{0.64f, R::Great}, Case{0.34f, R::Good}, Case{0.79f, R::Good}, Case{0.21f, R::Good},
                       Case{0.18f, R::Weak}, Case{0.0f, R::Weak}, Case{1.0f, R::Weak}})
    EXPECT_EQ(duel::rateMeter(c.meter), c.rating) << c.meter;
}

// A blow on the opponent and one on the player: the poses hold, the view
// flashes and shakes, then all settles; the knock-out holds longer, runs the
// animators slowly and keeps its banner until the end panel opens.
TEST_F(DuelFeel, BlowsHoldFlashShakeAndTheKnockOutWaitsForThePanel) {
  startDuel(1, 40, 30);  // the opponent's first blow may knock the player out
  skipIntro();
  const int before = enemy->AiHealth;
  ASSERT_TRUE(tap());
  ASSERT_TRUE(untilLanded(before));
  const int damage = before - enemy->AiHealth;
  EXPECT_EQ(eng->animationPace(), 0.0f) << "hit-stop";
  EXPECT_TRUE(shown("HitFlash"));
  eng->step();
  const engine::Camera* cam = engine::Camera::active(*eng);
  ASSERT_NE(cam, nullptr);
  EXPECT_GT(cam->shakeOffset.length(), 0.0f);
  EXPECT_LE(cam->shakeOffset.length(), HitFeel::shakeAmplitude(damage, enemy->TotalHealth, false) * 1.3f);
  eng->runFor(HitFeel::hitStopSeconds(damage, enemy->TotalHealth, false));
  EXPECT_EQ(eng->animationPace(), 1.0f);
  eng->runFor(0.5);
  EXPECT_FALSE(shown("HitFlash"));
  EXPECT_EQ(cam->shakeOffset, engine::Vec3{});
  eng->runFor(1);
  EXPECT_FALSE(shown("HitPopup"));
  // Heavier blows stop and shake longer and harder.
  EXPECT_LT(HitFeel::hitStopSeconds(10, 100, false), HitFeel::hitStopSeconds(40, 100, false));
  EXPECT_LT(HitFeel::shakeAmplitude(10, 100, false), HitFeel::shakeAmplitude(40, 100, false));

  // Let the opponent strike until the player is out (the duel may also go on).
  while (!playerController::death && !AiFight::death) {
    const int health = player->playerHealth;
    for (int i = 0; i < 60 * 15 && player->playerHealth == health && !AiFight::death; ++i) {
      if (TurnCues::tapStrikes(*game)) tap();
      eng->step();
    }
  }
  ASSERT_TRUE(playerController::death || AiFight::death);
  EXPECT_TRUE(shown("KnockOutBanner"));
  EXPECT_EQ(text("KnockOutText")->text, "K.O.!");
  EXPECT_EQ(eng->animationPace(), 0.0f);
  eng->runFor(0.35);
  EXPECT_EQ(eng->animationPace(), HitFeel::kKnockOutSlowRate) << "slow motion";
  eng->runFor(HitFeel::kKnockOutSlowSeconds);
  EXPECT_EQ(eng->animationPace(), 1.0f);
  const char* panel = AiFight::death ? "completePannel" : "failPannel";
  while (!shown(panel) && eng->time() < 200) {
    EXPECT_TRUE(shown("KnockOutBanner"));
    eng->step();
  }
  eng->step();
  EXPECT_FALSE(shown("KnockOutBanner"));
}

// One duel, played twice with the same seed and the same taps at the same
// moments: with the cues, effects and camera work, and with them switched
// off. Every frame's health, turn flags, strike powers, game time and the
// duel's whole state line agree, and so does the saved record at the end,
// so blows, turn times and the outcome are the effects' to show and never to
// change.
struct Track {
  double time;
  int aiHealth, playerHealth, power, aiPower;
  bool action, playerDown, aiDown;
  std::string duelLine;
  bool operator==(const Track&) const = default;
};

class DuelFeelOutcome : public DuelFeel, public ::testing::WithParamInterface<int> {
 protected:
  std::vector<Track> play(int level, bool effects) {
    restart();
    eng->random().seed(77);
    startDuel(level, 40, 100);
    if (!effects) {
      eng->find("DuelFeel")->getComponent<HitFeel>()->setEnabled(false);
      eng->find("DuelFeel")->getComponent<TurnCues>()->setEnabled(false);
      eng->find("DuelFeel")->getComponent<DuelStaging>()->setEnabled(false);
    }
    std::vector<Track> out;
    std::mt19937 aim(static_cast<unsigned>(level));
    int wait = static_cast<int>(aim() % 90);
    bool perfectDone = false;  // the first slap is PERFECT: its slow motion and zoom play too
    for (int f = 0; f < 60 * 200 && !(shown("completePannel") || shown("failPannel")); ++f) {
      if (!perfectDone && TurnCues::tapStrikes(*game)) {
        if (game->meterRising() && game->slider->value() >= 0.47f && game->slider->value() <= 0.5f) {
          tap();
          perfectDone = true;
        }
      } else if (TurnCues::tapStrikes(*game) && wait-- == 0) {
        tap();
        wait = static_cast<int>(aim() % 90);
      }
      eng->step();
      out.push_back({eng->time(), enemy->AiHealth, player->playerHealth, GameController::power, AiFight::power,
                     playerController::action, playerController::death, AiFight::death, app::duelState(*eng).dump()});
    }
    endCoins = SaveData::Instance->Coins;
    endLevel = SaveData::Instance->Level;
    return out;
  }
  int endCoins = 0, endLevel = 0;
};

TEST_P(DuelFeelOutcome, EffectsChangeNothingInTheDuel) {
  const std::vector<Track> plain = play(GetParam(), false);
  const int plainCoins = endCoins, plainLevel = endLevel;
  const std::vector<Track> felt = play(GetParam(), true);
  EXPECT_EQ(endCoins, plainCoins);
  EXPECT_EQ(endLevel, plainLevel);
  ASSERT_FALSE(plain.empty());
  EXPECT_TRUE(plain.back().aiDown || plain.back().playerDown) << "the duel ends";
  ASSERT_EQ(felt.size(), plain.size()) << "the end panel opens on the same frame";
  for (std::size_t i = 0; i < plain.size(); ++i)
    ASSERT_EQ(felt[i], plain[i]) << "frame " << i << " at " << plain[i].time;
  int blows = 0;
  for (std::size_t i = 1; i < plain.size(); ++i)
    blows += plain[i].aiHealth < plain[i - 1].aiHealth || plain[i].playerHealth < plain[i - 1].playerHealth;
  EXPECT_GE(blows, 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, DuelFeelOutcome, ::testing::Values(1, 4),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace

namespace {

struct Phone {
  const char* name;
  int w, h;
};

std::string rectText(const engine::Rect& r) {
  std::ostringstream out;
  out << "[" << r.x << "," << r.y << "," << r.w << "," << r.h << "]";
  return out.str();
}

class DuelFeelLayout : public DuelFeel, public ::testing::WithParamInterface<Phone> {
 protected:
  // The cues and effects shown now, each inside the safe area and clear of
  // every shown control, pressable now or not; and the screen as a whole still sound.
  void expectClear(const char* moment) {
    SCOPED_TRACE(moment);
    for (const std::string& p : layout_check::problems(*eng)) ADD_FAILURE() << p;
    std::vector<engine::Rect> controls;
    for (engine::Button* b : eng->findObjectsOfType<engine::Button>()) {
      auto* rt = b->gameObject().getComponent<engine::RectTransform>();
      if (rt && !rt->fullScreen && layout_check::visible(b->gameObject())) controls.push_back(rt->worldRect());
    }
    int seen = 0;
    for (const char* name : {"TurnBanner", "HitPopup", "KnockOutBanner"}) {
      if (!layout_check::visible(*obj(name))) continue;
      ++seen;
      const engine::Rect r = obj(name)->getComponent<engine::RectTransform>()->worldRect();
      EXPECT_TRUE(layout_check::inside(r, eng->screen.safeArea(), 1)) << name << " " << rectText(r);
      for (const engine::Rect& c : controls)
        EXPECT_EQ(layout_check::overlapArea(r, c), 0)
            << name << " " << rectText(r) << " covers a control at " << rectText(c);
    }
    EXPECT_GT(seen, 0);
  }
};

TEST_P(DuelFeelLayout, CuesAndEffectsKeepOffTheControls) {
  eng->screen.setSize(GetParam().w, GetParam().h);
  startDuel(1, 40, 30);
  // Level 1's tips card holds the ribbons back; these are about the duel's own controls.
  obj("GameTutorial")->setActive(false);
  skipIntro();
  eng->runFor(0.2);
  expectClear("your turn");
  const int before = enemy->AiHealth;
  ASSERT_TRUE(tap());
  ASSERT_TRUE(untilLanded(before));
  eng->runFor(0.3);
  expectClear("the damage number rising");
  while (!game->opponentWindingUp()) eng->step();
  eng->runFor(0.5);
  expectClear("get ready");
  while (!playerController::death && !AiFight::death && eng->time() < 120) {
    if (TurnCues::tapStrikes(*game)) tap();
    eng->step();
  }
  eng->runFor(0.5);
  expectClear("knock-out");
}

INSTANTIATE_TEST_SUITE_P(Phones, DuelFeelLayout,
                         ::testing::Values(Phone{"360x640", 360, 640}, Phone{"540x1170", 540, 1170},
                                           Phone{"1080x2400", 1080, 2400}, Phone{"1280x720", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
