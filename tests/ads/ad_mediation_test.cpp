// The ad facade: which SDK calls each operation makes, its log lines, and
// what happens with empty lists, a stopped SDK or no fill at all.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "support/ads_run.h"

using platform::AdKind;

namespace {

// Builds an ad facade on a running engine and checks it through two records, the SDK's list of
// calls and the game's log. A test starts the SDK, creates the facade from its lists of
// interstitial, video and banner ids, and lets it load. It then takes mark(), works the facade,
// and compares callsSince() with the exact calls expected, in their order. Loads and adverts end
// as engine time passes, so a runFor() stands between a request and its result.
class Facade : public AdsRun {
 protected:
  // Operations and ids of the calls made since `from`.
  std::vector<std::string> callsSince(std::size_t from) const {
    // An entry is the operation, one space and the id, so a call without an id ends in that space.
    // When nothing was called since the mark, the list is empty.
    std::vector<std::string> out;
    auto& c = platform::adsStandIn(*eng).calls();
    for (std::size_t i = from; i < c.size(); ++i) out.push_back(c[i].operation + " " + c[i].adUnitId);
    return out;
  }
  // The number of calls so far is also the index of the next one, which keeps the calls of the
  // set-up out of a comparison.
  std::size_t mark() const { return platform::adsStandIn(*eng).calls().size(); }
};

TEST_F(Facade, LoadPluginsRegistersWholeListsButRequestsWithTheFirstIdOnly) {
  startSdk();
  auto& f = facade({"inter-1", "inter-2"}, {"video-1", "video-2"}, {});
  const auto from = mark();
  f.LoadPluginsForAdUnits();
  // The two plugin calls carry no single id, hence the space at their end. Both come before the
  // first request, and the empty banner list leaves no call at all.
  EXPECT_EQ(callsSince(from),
            (std::vector<std::string>{"loadInterstitialPluginsForAdUnits ", "loadRewardedVideoPluginsForAdUnits ",
                                      "requestInterstitialAd inter-1", "requestRewardedVideo video-1"}));
  // The second ids appear in no request, so the SDK's own register has to show that the whole
  // lists reached it.
  EXPECT_TRUE(sdk().registered(AdKind::Interstitial, "inter-2"));
  EXPECT_TRUE(sdk().registered(AdKind::RewardedVideo, "video-2"));
}

TEST_F(Facade, ReadinessIsFalseAndRequestsOncePerCallUntilAVideoHasLoaded) {
  startSdk();
  auto& f = facade();
  f.LoadPluginsForAdUnits();
  // Loading the plugins has already requested a video, so the checks below count from here and not
  // from zero.
  const int before = sdk().callCount("requestRewardedVideo");
  EXPECT_FALSE(f.IsRewardedVideoReady());
  EXPECT_FALSE(f.IsRewardedVideoReady());
  EXPECT_FALSE(f.IsRewardedVideoReady());
  // No engine time passes between the three questions. The first request is still pending at the
  // second and third, and that does not hold back another one.
  EXPECT_EQ(sdk().callCount("requestRewardedVideo") - before, 3);
  eng->runFor(1.6);
  const int loaded = sdk().callCount("requestRewardedVideo");
  EXPECT_TRUE(f.IsRewardedVideoReady());
  EXPECT_EQ(sdk().callCount("requestRewardedVideo"), loaded);
}

TEST_F(Facade, ShowRewardedAdPlaysTheOverlayAndTheShownLineComesAtItsEnd) {
  startSdk();
  auto& f = facade({"inter-1"}, {"video-1", "video-2"});
  f.LoadPluginsForAdUnits();

  // Nothing loaded: no show, one request.
  auto from = mark();
  f.ShowRewardedAd();
  EXPECT_EQ(callsSince(from), (std::vector<std::string>{"hasRewardedVideo video-1", "requestRewardedVideo video-1"}));
  EXPECT_FALSE(sdk().advertOnScreen());

  eng->runFor(1.6);
  from = mark();
  f.ShowRewardedAd();
  EXPECT_EQ(callsSince(from), (std::vector<std::string>{"hasRewardedVideo video-1", "showRewardedVideo video-1"}));
  ASSERT_TRUE(sdk().advertOnScreen());
  EXPECT_EQ(sdk().advertOnScreen()->kind, AdKind::RewardedVideo);
  // The two waits close in on the end of the video: at 4.9 seconds the line must be missing, at
  // 5.1 it must be there once. A single longer wait could not tell a line written at the start
  // from one written at the end.
  eng->runFor(4.9);
  EXPECT_FALSE(log.contains("OnRewardedVideoShown video-1"));
  eng->runFor(0.2);
  EXPECT_EQ(log.count("OnRewardedVideoShown video-1"), 1);
  EXPECT_FALSE(eng->frozen);
}

TEST_F(Facade, ShowInterstitialShowsThenRequestsTheNextInTheSameCall) {
  startSdk();
  auto& f = facade();
  f.LoadPluginsForAdUnits();
  eng->runFor(1.6);
  const auto from = mark();
  f.ShowInterstitial();
  EXPECT_EQ(callsSince(from),
            (std::vector<std::string>{"showInterstitialAd inter-1", "requestInterstitialAd inter-1"}));
  EXPECT_TRUE(sdk().advertOnScreen());  // the next one loads while this one is up
  EXPECT_TRUE(sdk().loading(AdKind::Interstitial, "inter-1"));
  EXPECT_FALSE(log.contains("OnInterstitialDismissedEvent inter-1"));
  // The interstitial closes by itself within this time; the test clicks nothing.
  eng->runFor(3.1);
  EXPECT_TRUE(log.contains("OnInterstitialDismissedEvent inter-1"));
}

TEST_F(Facade, EachNotificationWritesItsOwnInfoLine) {
  startSdk();
  auto& f = facade();
  f.LoadPluginsForAdUnits();
  auto& s = sdk();
  // Drops the lines of the loading above. The signals are then emitted by hand with no engine time
  // between them, so the whole log can be compared line by line.
  log.clear();
  s.interstitialLoaded.emit("i1");
  s.interstitialFailed.emit("i1", "No fill");
  s.interstitialDismissed.emit("i1");
  s.rewardedVideoLoaded.emit("v1");
  s.rewardedVideoFailed.emit("v1", "Timed out");
  s.rewardedVideoShown.emit("v1");
  // The interstitial's failure line puts the reason before the id, while the video's line leaves
  // its reason, "Timed out", out. Both failures are Info lines, not warnings or errors.
  std::vector<engine::LogLine> expected = {
      {engine::LogLevel::Info, "OnInterstitialLoadedEvent i1"},
      {engine::LogLevel::Info, "OnInterstitialFailedEvent No fill i1"},
      {engine::LogLevel::Info, "OnInterstitialDismissedEvent i1"},
      {engine::LogLevel::Info, "OnRewardedVideoLoaded v1"},
      {engine::LogLevel::Info, "OnRewardedVideoFailed v1"},
      {engine::LogLevel::Info, "OnRewardedVideoShown v1"},
  };
  EXPECT_EQ(log.lines(), expected);

  // Disabled, the facade hears nothing; enabled again, it hears once.
  f.setEnabled(false);
  log.clear();
  s.rewardedVideoShown.emit("v1");
  EXPECT_TRUE(log.lines().empty());
  f.setEnabled(true);
  s.rewardedVideoShown.emit("v1");
  // A count of 2 would mean that enabling connects the handlers twice.
  EXPECT_EQ(log.count("OnRewardedVideoShown v1"), 1);
}

TEST_F(Facade, EmptyListsDoNothingButWarnAndReadinessIsFalse) {
  startSdk();
  auto& f = facade({}, {}, {});
  f.LoadPluginsForAdUnits();
  // Whatever loading empty lists has logged is dropped, so that the count below belongs to the six
  // operations alone.
  log.clear();
  const auto from = mark();
  EXPECT_FALSE(f.IsRewardedVideoReady());
  f.ShowRewardedAd();
  f.ShowInterstitial();
  f.RequestBanner();
  f.ShowBanner(true);
  f.DestroyBanner(false);
  // With an empty list there is no first id to use, so an operation has to turn back before it
  // reaches the SDK.
  EXPECT_EQ(callsSince(from), std::vector<std::string>{});
  EXPECT_EQ(static_cast<int>(log.lines().size()), 6);
  for (auto& l : log.lines()) EXPECT_EQ(l.level, engine::LogLevel::Warning) << l.text;
}

TEST_F(Facade, WithAnEmptyBannerListTheOtherKindsStillLoadAndRequest) {
  startSdk();
  facade({"inter-1"}, {"video-1"}, {}).LoadPluginsForAdUnits();
  EXPECT_EQ(sdk().callCount("loadBannerPluginsForAdUnits"), 0);
  EXPECT_EQ(sdk().callCount("requestInterstitialAd", "inter-1"), 1);
  EXPECT_EQ(sdk().callCount("requestRewardedVideo", "video-1"), 1);
}

TEST_F(Facade, DestroyBannerIgnoresItsFlag) {
  startSdk();
  auto& f = facade();
  f.LoadPluginsForAdUnits();
  for (bool flag : {true, false}) {
    f.RequestBanner();
    eng->runFor(1.6);
    // Without a banner here, the check for its absence further down would pass without proving
    // anything.
    ASSERT_NE(eng->find("AdBanner"), nullptr);
    f.DestroyBanner(flag);
    // The lookup comes after one more step, in which the destroyed object leaves the engine.
    eng->step();
    EXPECT_EQ(eng->find("AdBanner"), nullptr) << flag;
  }
}

TEST_F(Facade, BeforeTheSdkStartsEverythingIsIgnoredAndNothingIsReady) {
  auto& f = facade();
  f.LoadPluginsForAdUnits();
  EXPECT_FALSE(f.IsRewardedVideoReady());
  f.ShowRewardedAd();
  f.ShowInterstitial();
  // Longer than the 1.6 seconds in which a load ends elsewhere in these tests, so a request kept
  // back for later would have shown itself.
  eng->runFor(3);
  EXPECT_FALSE(sdk().advertOnScreen());
  EXPECT_EQ(sdk().callCount("requestRewardedVideo"), 0);
  for (auto& l : log.lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
}

TEST_F(Facade, LastCreatedFacadeIsTheInstanceAndTheEarlierOneTakesOverWhenItGoes) {
  auto& first = facade();
  auto& second = facade();
  EXPECT_EQ(AdMediation::Instance, &second);
  // Both facades are alive until here. Once the newer one is gone, Instance must not keep pointing
  // at it.
  eng->destroy(&second.gameObject());
  eng->step();
  EXPECT_EQ(AdMediation::Instance, &first);
}

class NoFill : public Facade {
 protected:
  void SetUp() override {
    // Set before the base set-up, so that the run begins with no fill.
    fill = 0.0;
    Facade::SetUp();
  }
};

TEST_F(NoFill, EveryLoadFailsWithALoggedFailureAndTheGameCarriesOn) {
  startSdk();
  auto& f = facade();
  f.LoadPluginsForAdUnits();
  eng->runFor(1.6);
  EXPECT_TRUE(log.contains("OnInterstitialFailedEvent No fill inter-1"));
  EXPECT_TRUE(log.contains("OnRewardedVideoFailed video-1"));
  const double t = eng->time();
  // A round lasts 2 seconds, longer than a load takes to fail, so the next round starts with no
  // request pending from this one.
  for (int i = 0; i < 3; ++i) {
    f.ShowRewardedAd();
    f.ShowInterstitial();
    eng->runFor(2);
  }
  EXPECT_FALSE(sdk().advertOnScreen());
  EXPECT_FALSE(eng->frozen);
  EXPECT_NEAR(eng->time() - t, 6.0, 0.05);
  // The opening load accounts for one failure. Three or more show that the calls in the loop asked
  // again after a failure.
  EXPECT_GE(log.count("OnRewardedVideoFailed video-1"), 3);
  EXPECT_GE(log.count("OnInterstitialFailedEvent No fill inter-1"), 3);
}

}  // namespace
