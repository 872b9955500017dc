// The consent gate over the first scene: the panel, the frozen game, the
// stored acceptance and the SDK start that follows it.
#include <gtest/gtest.h>

#include <fstream>

#include "ads/ad_sdk_manager.h"
#include "app/ads_state.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "scenes/content/ads_content.h"
#include "scenes/menus/consent_gate.h"
#include "scenes/scenes.h"
#include "support/ads_run.h"

using platform::AdKind;

namespace {

// Two ways into the gate: openSplash builds the real first scene, which the tests then drive by
// object name through panelUp and press, while manager builds a bare gate whose fields a test can
// still set before the first step.
class ConsentGate : public AdsRun {
 protected:
  void openSplash() {
    scenes::registerAll(*eng);
    // Holds a single object of its own, so ads objects found after loading it must have outlived
    // the scene change.
    eng->registerScene("Elsewhere", [](engine::Engine& e) { e.create("ElsewhereRoot"); });
    eng->loadScene("SplashScreen");
    eng->step();
  }
  bool panelUp() { return eng->find("consentObject")->activeInHierarchy(); }
  // A missing object gives false rather than a crash, so an ASSERT_TRUE round the call also
  // catches a renamed button. An object that is found must carry a Button.
  bool press(const std::string& name) {
    engine::GameObject* o = eng->find(name);
    return o && o->getComponent<engine::Button>()->press();
  }
  const scenes::AdsContent& content() { return scenes::adsContent(); }

  // A manager on its own object with a panel, as a scene would add a second one.
  AdSdkManager& manager(const std::string& name) {
    engine::GameObject& root = eng->create(name);
    // The manager takes its place as Instance here, before any frame runs. What depends on its
    // fields waits for the next step, which is why they can be filled in afterwards.
    auto& m = root.addComponent<AdSdkManager>();
    m.AdUnitId = "unit-x";
    m.consentObject = &eng->create(name + "Panel", &root);
    return m;
  }
};

TEST_F(ConsentGate, FirstStartHoldsTheGameUntilAcceptedThenStartsTheSdk) {
  openSplash();
  EXPECT_TRUE(panelUp());
  EXPECT_EQ(eng->timeScale, 0.0f);
  EXPECT_FALSE(sdk().started());
  // Not one call may reach the SDK before the player accepts, not only no start.
  EXPECT_EQ(sdk().calls().size(), 0u);
  EXPECT_EQ(app::adsState(*eng)["consentPanel"], true);

  ASSERT_TRUE(press("AcceptConsent"));
  EXPECT_EQ(eng->timeScale, 1.0f);
  EXPECT_EQ(engine::Prefs::getInt("ConsentStatus"), 1);
  EXPECT_FALSE(panelUp());
  EXPECT_TRUE(sdk().started());
  EXPECT_EQ(sdk().configuration().adUnitId, content().adUnitId);
  EXPECT_EQ(sdk().callCount("reportApplicationOpen"), 1);
  EXPECT_EQ(sdk().callCount("enableLocationSupport"), 1);

  // Started holds straight after the press, but initialisation is given half a second of the loop
  // before the ad units and first requests are checked.
  eng->runFor(0.5);
  EXPECT_TRUE(sdk().isSdkInitialized());
  EXPECT_EQ(sdk().registeredIds(AdKind::Interstitial), content().interstitial);
  EXPECT_EQ(sdk().registeredIds(AdKind::RewardedVideo), content().rewardedVideo);
  EXPECT_EQ(sdk().registeredIds(AdKind::Banner), content().banner);
  EXPECT_EQ(sdk().callCount("requestInterstitialAd"), 1);
  EXPECT_EQ(sdk().callCount("requestRewardedVideo"), 1);
}

TEST_F(ConsentGate, OnlyAStoredOneCountsAsAccepted) {
  // The 2 and -1 cases rule out a test for non-zero, and 2 also one for positive: only exactly 1
  // skips the panel.
  struct Case {
    int stored;
    bool panel;
  } cases[] = {{1, false}, {2, true}, {0, true}, {-1, true}};
  for (const Case& c : cases) {
    // Each case needs a fresh run, so the fixture is recycled by hand. The pairs still balance, as
    // the framework's own SetUp comes before the first TearDown here and its own TearDown follows
    // the last SetUp.
    TearDown();
    SetUp();
    engine::Prefs::setInt("ConsentStatus", c.stored);
    openSplash();
    EXPECT_EQ(panelUp(), c.panel) << c.stored;
    EXPECT_EQ(eng->timeScale, c.panel ? 0.0f : 1.0f) << c.stored;
    EXPECT_EQ(sdk().started(), !c.panel) << c.stored;  // with consent the SDK starts without asking
  }
}

TEST_F(ConsentGate, PrivacyPolicyOpensTheAddressAndLeavesThePanelUpAndTheGameFrozen) {
  openSplash();
  ASSERT_TRUE(press("OpenPrivacyPolicy"));
  eng->runFor(1);
  EXPECT_TRUE(log.contains("Open address: " + content().privacyPolicyLink));
  EXPECT_TRUE(panelUp());
  EXPECT_EQ(eng->timeScale, 0.0f);
  EXPECT_FALSE(sdk().started());
}

TEST_F(ConsentGate, QuitEndsTheRunAndStoresNothing) {
  openSplash();
  ASSERT_TRUE(press("Quit"));
  EXPECT_TRUE(eng->quitRequested());
  // Asks for the key itself, since a stored 0 would also read as not accepted.
  EXPECT_FALSE(engine::Prefs::hasKey("ConsentStatus"));
}

TEST_F(ConsentGate, GateSurvivesSceneLoadsAndIsAddedOnlyOnce) {
  engine::Prefs::setInt("ConsentStatus", 1);
  openSplash();
  eng->runFor(0.5);
  eng->loadScene("Elsewhere");
  eng->step();
  ASSERT_NE(AdSdkManager::Instance, nullptr);
  EXPECT_NE(eng->find("AdMediation"), nullptr);
  ASSERT_NE(AdMediation::Instance, nullptr);
  // Loading the first scene again would bring a second gate; the counts of one below show that
  // neither the objects nor the SDK start are doubled.
  eng->loadScene("SplashScreen");
  eng->runFor(1);
  EXPECT_EQ(eng->findObjectsOfType<AdSdkManager>(true).size(), 1u);
  EXPECT_EQ(eng->findObjectsOfType<AdMediation>(true).size(), 1u);
  EXPECT_EQ(sdk().callCount("initializeSdk"), 1);
  EXPECT_EQ(sdk().callCount("loadInterstitialPluginsForAdUnits"), 1);  // plug-ins load once
}

TEST_F(ConsentGate, AcceptStartsTheSdkEvenWithoutAutoStartAndWithoutAsking) {
  startSdk();  // already initialised: accepting does not ask
  auto& m = manager("gate");
  // Keeps the step below from starting anything, so of the two initializeSdk calls counted, one is
  // startSdk's and the other can only come from AcceptConsent.
  m.AutoInitializeOnStart = false;
  eng->step();
  EXPECT_TRUE(m.consentObject->activeSelf());
  m.AcceptConsent();
  EXPECT_EQ(sdk().callCount("initializeSdk"), 2);
  EXPECT_TRUE(m.consentStatus);
}

TEST_F(ConsentGate, SecondManagerWarnsAndOnlyHidesItsPanel) {
  // With consent stored, a missing start can't be put down to the player not having accepted.
  engine::Prefs::setInt("ConsentStatus", 1);
  auto& first = manager("gate");
  first.AutoInitializeOnStart = false;  // so only the second could start the SDK
  auto& second = manager("gate2");
  EXPECT_EQ(AdSdkManager::Instance, &first);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                           "AdSdkManager: another manager already exists and will start the advertising SDK; "
                           "this one stays unregistered"));
  eng->step();
  EXPECT_FALSE(second.consentObject->activeSelf());
  EXPECT_FALSE(sdk().started());
}

TEST_F(ConsentGate, WithTheSdkAlreadyStartedStartUpOnlyHidesThePanel) {
  engine::Prefs::setInt("ConsentStatus", 1);
  startSdk();
  auto& m = manager("gate");
  eng->step();
  EXPECT_FALSE(m.consentObject->activeSelf());
  EXPECT_EQ(sdk().callCount("initializeSdk"), 1);  // the one made by startSdk
}

TEST_F(ConsentGate, InitialisedNotificationReachesListenersOnlyWhileEnabledAndActive) {
  auto& m = manager("gate");
  int heard = 0;
  m.Initialized.push_back([&](const std::string& id) {
    EXPECT_EQ(id, "unit-x");
    ++heard;
  });
  m.setEnabled(false);
  sdk().sdkInitialized.emit("unit-x");
  // Enabled again before the object is deactivated, so each condition is tried alone.
  m.setEnabled(true);
  m.gameObject().setActive(false);
  sdk().sdkInitialized.emit("unit-x");
  EXPECT_EQ(heard, 0);
  m.gameObject().setActive(true);
  sdk().sdkInitialized.emit("unit-x");
  // One, not three: the two notifications sent while it wasn't listening are dropped, not kept for
  // later.
  EXPECT_EQ(heard, 1);
}

TEST(AdsContentFile, BrokenValuesAreNamedByFileAndPath) {
  const std::string dir = ::testing::TempDir();
  struct Case {
    const char* json;
    const char* path;
  } cases[] = {
      {R"({"fillRate": 2, "adUnits": {}, "consentGate": {"adUnitId": "a", "privacyPolicyLink": "https://x.example"}})",
       "$.fillRate"},
      {R"({"adUnits": {"interstitial": [""]}, "consentGate": {"adUnitId": "a", "privacyPolicyLink": "https://x.example"}})",
       "$.adUnits.interstitial[0]"},
      {R"({"adUnits": {}, "consentGate": {"adUnitId": "a", "privacyPolicyLink": "file:///etc/passwd"}})",
       "$.consentGate.privacyPolicyLink"},
      {R"({"adUnits": {"bannerSize": "huge"}, "consentGate": {"adUnitId": "a", "privacyPolicyLink": "https://x.example"}})",
       "$.adUnits.bannerSize"},
      {R"({"adUnits": {}})", "$.consentGate"},
  };
  for (const Case& c : cases) {
    const std::string file = dir + "/ads_case.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read; each case overwrites the last one's file.
    std::ofstream(file) << c.json;
    scenes::AdsContent out;
    // A marker to show that a failed read leaves the caller's content as it was.
    out.adUnitId = "kept";
    std::string error;
    EXPECT_FALSE(scenes::readAdsContent(file, out, error)) << c.json;
    // Searching backwards from position 0 can match only at the start, so the message must begin
    // with the file and path, such as "$.consentGate" when that whole section is missing; the
    // wording after it is free.
    EXPECT_EQ(error.rfind(file + ": " + c.path, 0), 0u) << error;
    EXPECT_EQ(out.adUnitId, "kept");
  }
  scenes::AdsContent bundled;
  std::string error;
  // The game's own content file must pass the same reader, and the values below pin its settings,
  // so changing them there means changing them here.
  ASSERT_TRUE(scenes::readAdsContent(std::string(SLAPDUEL_SOURCE_DIR) + "/content/ads.json", bundled, error)) << error;
  EXPECT_EQ(bundled.sdk.fillRate, 1.0);
  EXPECT_EQ(bundled.sdk.loadLatency, 1.5);
  EXPECT_EQ(bundled.sdk.videoSeconds, 5.0);
  EXPECT_EQ(bundled.sdk.interstitialSeconds, 3.0);
}

}  // namespace
