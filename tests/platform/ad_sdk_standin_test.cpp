// The stand-in advertising SDK: start-up, registration, loads with latency and
// fill rate, the advert overlay that holds the game, banners.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/ui.h"
#include "support/ads_run.h"

using platform::AdKind;

namespace {

struct Ticker : engine::Component {
  int updates = 0;
  void update() override { ++updates; }
};

// Every notification the SDK sends, as text in arrival order.
struct Heard {
  std::vector<std::string> lines;
  // The handlers capture this and are not removed again, so a Heard must stay where it was built,
  // and the SDK must send nothing more once it is gone.
  explicit Heard(platform::AdSdk& s) {
    s.sdkInitialized.add([this](const std::string& id) { lines.push_back("init " + id); });
    s.interstitialLoaded.add([this](const std::string& id) { lines.push_back("iload " + id); });
    s.interstitialFailed.add(
        [this](const std::string& id, const std::string& e) { lines.push_back("ifail " + id + " " + e); });
    s.interstitialDismissed.add([this](const std::string& id) { lines.push_back("idismiss " + id); });
    s.rewardedVideoLoaded.add([this](const std::string& id) { lines.push_back("vload " + id); });
    s.rewardedVideoFailed.add(
        [this](const std::string& id, const std::string& e) { lines.push_back("vfail " + id + " " + e); });
    s.rewardedVideoShown.add([this](const std::string& id) { lines.push_back("vshown " + id); });
  }
};

using StandInAds = AdsRun;

TEST_F(StandInAds, BeforeStartEveryCallIsIgnoredAndNothingArrives) {
  Heard heard(sdk());
  sdk().loadRewardedVideoPluginsForAdUnits({"v"});
  sdk().requestRewardedVideo("v", {}, "", "", platform::kNoLocation, platform::kNoLocation, "");
  sdk().showInterstitialAd("i");
  EXPECT_FALSE(sdk().hasRewardedVideo("v"));
  // Longer than a normal load takes, so a request accepted by mistake would have time to be heard.
  eng->runFor(3);
  EXPECT_TRUE(heard.lines.empty());
  EXPECT_FALSE(sdk().registered(AdKind::RewardedVideo, "v"));
  // callCount leaves out ignored calls, while calls() below holds them too. Its four entries are
  // the load, the request, the show and the hasRewardedVideo query; registered() adds none.
  EXPECT_EQ(sdk().callCount("requestRewardedVideo"), 0);
  EXPECT_EQ(sdk().calls().size(), 4u);  // recorded, all ignored
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(StandInAds, StartCompletesAMomentLaterWithTheInitialisedNotification) {
  Heard heard(sdk());
  sdk().initializeSdk({"unit-7", platform::AdLogLevel::Debug, true, {}});
  // started() turns true within the call, isSdkInitialized() only once frames have run.
  EXPECT_TRUE(sdk().started());
  EXPECT_FALSE(sdk().isSdkInitialized());
  EXPECT_TRUE(heard.lines.empty());  // never from inside the call
  eng->runFor(0.5);
  EXPECT_TRUE(sdk().isSdkInitialized());
  EXPECT_EQ(heard.lines, std::vector<std::string>{"init unit-7"});
  EXPECT_EQ(sdk().configuration().logLevel, platform::AdLogLevel::Debug);
  sdk().initializeSdk({"unit-7", platform::AdLogLevel::Debug, true, {}});  // a second start changes nothing
  eng->runFor(0.5);
  EXPECT_EQ(heard.lines.size(), 1u);
}

TEST_F(StandInAds, UnregisteredIdGetsOneSdkErrorAndNothingElse) {
  startSdk();
  Heard heard(sdk());
  sdk().loadInterstitialPluginsForAdUnits({"known"});
  // Drops the start-up lines, so that the two errors counted below come from the request and the
  // query that follow.
  log.clear();
  sdk().requestInterstitialAd("stranger", "", "");
  EXPECT_FALSE(sdk().hasRewardedVideo("known"));  // registered as interstitial only
  eng->runFor(3);
  ASSERT_EQ(log.lines().size(), 2u);
  for (auto& l : log.lines()) EXPECT_EQ(l.level, engine::LogLevel::Error);
  EXPECT_NE(log.lines()[0].text.find("\"stranger\""), std::string::npos);
  EXPECT_TRUE(heard.lines.empty());
  EXPECT_FALSE(sdk().loading(AdKind::Interstitial, "stranger"));
}

TEST_F(StandInAds, LoadArrivesAfterTheLatencyOfRealTimeEvenWhenTheGameIsStill) {
  startSdk();
  sdk().loadRewardedVideoPluginsForAdUnits({"v"});
  Heard heard(sdk());
  eng->timeScale = 0;  // real time drives loads
  sdk().requestRewardedVideo("v", {}, "", "", platform::kNoLocation, platform::kNoLocation, "");
  sdk().requestRewardedVideo("v", {}, "", "", platform::kNoLocation, platform::kNoLocation, "");  // harmless
  // The two runs bracket the latency: nothing after 1.4 s, loaded by 1.6 s. A changed default
  // latency has to stay between them or this test fails.
  eng->runFor(1.4);
  EXPECT_FALSE(sdk().hasRewardedVideo("v"));
  EXPECT_TRUE(heard.lines.empty());
  eng->runFor(0.2);
  EXPECT_TRUE(sdk().hasRewardedVideo("v"));
  EXPECT_EQ(heard.lines, std::vector<std::string>{"vload v"});  // one load for two requests
}

struct FillCase {
  double rate;
  int filledOfFour;
};
class FillRate : public AdsRun, public ::testing::WithParamInterface<FillCase> {
 protected:
  // The rate and latency are set before the base SetUp so that they are in place when it runs.
  // Zero latency lets a single step settle each request in the test below.
  void SetUp() override {
    fill = GetParam().rate;
    latency = 0.0;
    AdsRun::SetUp();
  }
};

TEST_P(FillRate, LoadsAreFilledAtTheSetRateAndFailuresCarryAnErrorText) {
  startSdk();
  sdk().loadInterstitialPluginsForAdUnits({"i"});
  Heard heard(sdk());
  int filled = 0;
  for (int n = 0; n < 4; ++n) {
    sdk().requestInterstitialAd("i", "", "");
    eng->step();
    // A filled advert is shown and closed at once. Left loaded, it would make this check true
    // again on the next round and be counted twice.
    if (sdk().loaded(AdKind::Interstitial, "i")) {
      ++filled;
      sdk().showInterstitialAd("i");
      ASSERT_TRUE(sdk().closeAdvert());
      eng->step();
    }
  }
  EXPECT_EQ(filled, GetParam().filledOfFour);
  int failures = 0;
  // The list also holds load and dismissal lines. rfind with position 0 matches only at the start
  // of a line, which picks out the failures.
  for (auto& l : heard.lines)
    if (l.rfind("ifail i ", 0) == 0) {
      ++failures;
      EXPECT_EQ(l, "ifail i No fill");
    }
  EXPECT_EQ(failures, 4 - filled);
}

// The counts are exact, not averages: at rate 0.5, four requests must give two fills and two
// failures, so the fill pattern has to be repeatable.
INSTANTIATE_TEST_SUITE_P(Rates, FillRate, ::testing::Values(FillCase{1.0, 4}, FillCase{0.5, 2}, FillCase{0.0, 0}));

TEST_F(StandInAds, ShownAdvertIsAPersistentOverlayThatHoldsTheGameAndOwnsInput) {
  startSdk();
  sdk().loadInterstitialPluginsForAdUnits({"i"});
  sdk().requestInterstitialAd("i", "", "");
  eng->runFor(2);
  auto& ticker = eng->create("ticker").addComponent<Ticker>();
  auto& gameButton = eng->create("PlayBtn").addComponent<engine::Button>();
  // Gives the new components a frame before the baseline is taken, so that later updates can be
  // compared with it.
  eng->step();
  const int before = ticker.updates;
  const double gameTime = eng->time();

  Heard heard(sdk());
  sdk().showInterstitialAd("i");
  engine::GameObject* ad = eng->find("Advertisement");
  ASSERT_NE(ad, nullptr);
  EXPECT_TRUE(ad->persistent());
  // The freeze, the audio pause and the input block are in force as soon as the show call returns,
  // before another frame runs.
  EXPECT_TRUE(eng->frozen);
  EXPECT_TRUE(eng->audio().paused());
  EXPECT_FALSE(gameButton.canPress());
  eng->runFor(1);
  EXPECT_EQ(ticker.updates, before);
  EXPECT_EQ(eng->time(), gameTime);
  // The advert's own countdown goes on while game time stands still: 3 s at the start, less the 1
  // s just run, leaves 2. The tolerance allows for frame rounding.
  EXPECT_NEAR(sdk().advertOnScreen()->secondsLeft, 2.0, 0.02);
  EXPECT_EQ(eng->find("AdvertisementCountdown")->getComponent<engine::Text>()->text, "Closes in 2");

  // Closing works in two stages: the press unfreezes the game at once, while the notification and
  // the removal of the overlay follow in the next step.
  ASSERT_TRUE(eng->find("CloseAdvertisement")->getComponent<engine::Button>()->press());
  EXPECT_TRUE(heard.lines.empty());  // the dismissal waits for the next frame
  EXPECT_FALSE(eng->frozen);
  eng->step();
  EXPECT_EQ(heard.lines, std::vector<std::string>{"idismiss i"});
  EXPECT_EQ(eng->find("Advertisement"), nullptr);
  EXPECT_TRUE(gameButton.canPress());
  EXPECT_FALSE(eng->audio().paused());
  EXPECT_GT(ticker.updates, before);
}

TEST_F(StandInAds, RewardedVideoReportsShownOnlyWhenPlayedToItsEnd) {
  startSdk();
  sdk().loadRewardedVideoPluginsForAdUnits({"v"});
  Heard heard(sdk());
  sdk().requestRewardedVideo("v", {}, "", "", platform::kNoLocation, platform::kNoLocation, "");
  eng->runFor(2);
  heard.lines.clear();

  sdk().showRewardedVideo("v", "");
  EXPECT_FALSE(sdk().hasRewardedVideo("v"));  // the loaded video is used up
  // The video ends by itself between 4.9 s and 5.1 s, and only then is it reported as shown.
  eng->runFor(4.9);
  EXPECT_TRUE(heard.lines.empty());
  EXPECT_TRUE(eng->frozen);
  eng->runFor(0.2);
  EXPECT_EQ(heard.lines, std::vector<std::string>{"vshown v"});
  EXPECT_FALSE(sdk().advertOnScreen());
  EXPECT_FALSE(eng->frozen);

  // A video skipped before its end earns nothing.
  sdk().requestRewardedVideo("v", {}, "", "", platform::kNoLocation, platform::kNoLocation, "");
  eng->runFor(2);
  heard.lines.clear();
  sdk().showRewardedVideo("v", "");
  eng->runFor(1);
  ASSERT_TRUE(eng->find("CloseAdvertisement")->getComponent<engine::Button>()->press());
  // Runs beyond the video's full length, so a late report would be caught. Heard does not listen
  // for video dismissals, so the empty list says nothing about those.
  eng->runFor(6);
  EXPECT_TRUE(heard.lines.empty());
}

TEST_F(StandInAds, ShowWithNothingLoadedShowsNothing) {
  startSdk();
  sdk().loadInterstitialPluginsForAdUnits({"i"});
  sdk().loadRewardedVideoPluginsForAdUnits({"v"});
  // Both units are registered but not requested, so it is the missing load that stops the show,
  // not an unknown id.
  sdk().showInterstitialAd("i");
  sdk().showRewardedVideo("v", "");
  eng->step();
  EXPECT_FALSE(sdk().advertOnScreen());
  EXPECT_FALSE(eng->frozen);
  EXPECT_EQ(eng->find("Advertisement"), nullptr);
}

TEST_F(StandInAds, BannerAppearsAtItsAnchorAndCanBeHiddenAndRemoved) {
  startSdk();
  sdk().loadBannerPluginsForAdUnits({"b"});
  sdk().requestBanner("b", platform::BannerPosition::TopCenter, platform::MaxAdSize::Width320Height50);
  EXPECT_EQ(eng->find("AdBanner"), nullptr);
  eng->runFor(2);
  engine::GameObject* b = eng->find("AdBanner");
  ASSERT_NE(b, nullptr);
  const engine::Rect r = b->getComponent<engine::RectTransform>()->worldRect();
  // y is 0 at the top edge, and the middle of the banner must lie at half the reference width.
  EXPECT_FLOAT_EQ(r.y, 0);
  EXPECT_FLOAT_EQ(r.x + r.w / 2, engine::kReferenceWidth / 2);
  EXPECT_FALSE(eng->frozen);  // a banner does not hold the game
  sdk().showBanner("b", false);
  // Hiding keeps the object, so b stays usable until destroyBanner; after the next step it must
  // not be used.
  EXPECT_FALSE(b->activeSelf());
  sdk().showBanner("b", true);
  EXPECT_TRUE(b->activeSelf());
  sdk().destroyBanner("b");
  eng->step();
  EXPECT_EQ(eng->find("AdBanner"), nullptr);
  EXPECT_FALSE(sdk().banner("b"));
}

TEST_F(StandInAds, HandlerThatUnsubscribesAnotherDuringDeliveryStopsItAtOnce) {
  platform::Signal<int> s;
  std::vector<std::string> got;
  platform::SubscriptionId second = 0;
  // The first handler needs an id that exists only after the later add, so it captures this
  // variable by reference. By the time of emit it holds the real id.
  s.add([&](int) {
    got.push_back("first");
    s.remove(second);
  });
  second = s.add([&](int) { got.push_back("second"); });
  s.add([&](int) {
    got.push_back("third");
    s.add([&](int) { got.push_back("late"); });  // waits for the next notification
  });
  // The first handler removes the second before its turn comes, the third still runs, and the
  // handler it adds is left out of this round.
  s.emit(1);
  EXPECT_EQ(got, (std::vector<std::string>{"first", "third"}));
}

}  // namespace
