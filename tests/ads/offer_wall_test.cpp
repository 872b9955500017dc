// The rewarded-video demo screen and the offer wall, on small test scenes.
#include <gtest/gtest.h>

#include "ads/rewarded_video_demo.h"
#include "ads/velk_offer_wall.h"
#include "bridge/game_manager.h"
#include "engine/ui.h"
#include "support/ads_run.h"

namespace {

// Builds tiny scenes around the two screens and checks their captions, ad requests and panel
// state. demo() wires a fresh screen and runs one frame, so a test gets it already started. The
// demo tests first start the SDK and load the ad units, then drive the screen with OnClick() and
// game time; the offer wall test needs only the session flag.
class OfferScreens : public AdsRun {
 protected:
  // A demo screen: the button's caption and the status line above it.
  RewardedVideoDemo& demo(int count) {
    auto& screen = eng->create("RewardedVideoDemo");
    auto& d = screen.addComponent<RewardedVideoDemo>();
    d.Count = count;
    d.BtnText = &eng->create("BtnText", &screen).addComponent<engine::Text>();
    d.UpText = &eng->create("UpText", &screen).addComponent<engine::Text>();
    // The step comes after the wiring because the start caption is made from Count and written to
    // BtnText, neither of which is set when the component is added.
    eng->step();
    return d;
  }
  int requests() { return sdk().callCount("requestRewardedVideo"); }
};

TEST_F(OfferScreens, DemoCaptionsCountDownToTheVideoStepAndPastIt) {
  startSdk();
  facade().LoadPluginsForAdUnits();
  struct Case {
    int count;
    std::vector<std::string> captions;  // at start, then after each click
  } cases[] = {
      {3, {"Click Me 3 Times", "Remaining clicks 2", "Now click to watch video", "Watching", "Remaining clicks -1"}},
      {1, {"Click Me 1 Times", "Watching", "Remaining clicks -1"}},
  };
  for (const Case& c : cases) {
    auto& d = demo(c.count);
    EXPECT_EQ(d.BtnText->text, c.captions[0]);
    // With Count 3 the clicks take the counter to 2, 1, 0 and -1: the caption changes at 1, the
    // video step is 0, and a further click goes on below zero.
    for (std::size_t i = 1; i < c.captions.size(); ++i) {
      d.OnClick();
      EXPECT_EQ(d.BtnText->text, c.captions[i]) << "Count " << c.count << ", click " << i;
    }
    eng->destroy(&d.gameObject());
  }
}

TEST_F(OfferScreens, DemoReportsMissingVideosCountingUpAndRequestsEachTime) {
  startSdk();
  facade().LoadPluginsForAdUnits();
  auto& d = demo(2);
  log.clear();
  // Loading the ad units may already have requested videos, so only the difference across a click
  // is compared.
  int before = requests();
  d.OnClick();  // n = 1
  EXPECT_EQ(d.UpText->text, "Video Not loaded try0");
  EXPECT_EQ(requests() - before, 1);
  EXPECT_TRUE(log.contains("I am clicked "));
  before = requests();
  d.OnClick();  // n = 0, the video step: two readiness queries
  EXPECT_EQ(d.UpText->text, "Video Not loaded try1");
  EXPECT_EQ(requests() - before, 2);
  EXPECT_FALSE(sdk().advertOnScreen());
}

TEST_F(OfferScreens, DemoVideoStepPlaysALoadedVideoAndTheStatusLineFollowsIt) {
  startSdk();
  facade().LoadPluginsForAdUnits();
  auto& d = demo(1);
  eng->runFor(1.6);
  EXPECT_EQ(d.UpText->text, "OnRewardedVideoLoaded");
  d.OnClick();
  ASSERT_TRUE(sdk().advertOnScreen());
  eng->runFor(5.1);
  EXPECT_EQ(d.UpText->text, "Video shown You got reward");
  EXPECT_EQ(log.count("OnRewardedVideoShown video-1"), 2);  // the facade's line and the demo's
}

TEST_F(OfferScreens, OfferWallHidesItsPanelAndChecksOnlyWhileTheOfferIsOpen) {
  for (bool taken : {false, true}) {
    // Set before the component exists, since the wall decides at its start whether to run the
    // check: it runs for false and not for true.
    GameManager::Instance().SessionAd = taken;
    auto& root = eng->create("OfferWallHolder");
    auto& wall = root.addComponent<Velk_OfferWall>();
    wall.OfferWall = &eng->create("OfferWall", &root);
    eng->step();
    EXPECT_FALSE(wall.OfferWall->activeSelf()) << taken;
    EXPECT_EQ(wall.checkStarted(), !taken);
    eng->runFor(2.1);
    EXPECT_EQ(wall.routineCount(), 0);  // the check ends after its wait
    EXPECT_FALSE(wall.OfferWall->activeSelf());
    eng->destroy(&root);
    eng->step();
  }
}

}  // namespace
