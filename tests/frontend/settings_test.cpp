// The settings panel, pressed as a player presses it: the switches and the
// volume take effect at once on what is sounding and on what plays next,
// they are kept across a restart, damaged values read as the defaults, and
// the advertising consent can be withdrawn from the panel.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ads/ad_sdk_manager.h"
#include "app/ads_state.h"
#include "app/device_state.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "frontend/game_settings.h"
#include "support/ads_run.h"

namespace {

class Settings : public AdsRun {
 protected:
  app::RunOptions runOptions() const override {
    app::RunOptions o = AdsRun::runOptions();
    o.scenes = true;
    o.settings = true;  // as the game does before its first scene
    return o;
  }

  void open(const std::string& scene) {
    eng->loadScene(scene);
    eng->step();
    ASSERT_EQ(eng->activeScene(), scene);
  }
  bool click(const std::string& name) {
    engine::GameObject* o = eng->find(name);
    return o && o->activeInHierarchy() && o->getComponent<engine::Button>()->press();
  }
  bool shown(const std::string& name) {
    engine::GameObject* o = eng->find(name);
    return o && o->activeInHierarchy();
  }
  std::string caption(const std::string& button) {
    return eng->find(button)->children().front()->getComponent<engine::Text>()->text;
  }
  std::string text(const std::string& name) { return eng->find(name)->getComponent<engine::Text>()->text; }
  // What the state line says is sounding now.
  app::Json sounding() { return app::deviceState(*eng)["sounding"]; }
  void writePrefs(const std::string& text) {
    std::ofstream(engine::Paths::dataFile("prefs.json")) << text;
    engine::Prefs::reload();
  }
};

// Every change made on the panel is back after a restart, in effect and on the panel.
TEST_F(Settings, SurviveARestart) {
  open("MainMenu");
  ASSERT_TRUE(click("OpenSettings"));
  EXPECT_TRUE(shown("SettingsPanel"));
  EXPECT_EQ(caption("ToggleMusic"), "ON");
  EXPECT_EQ(text("VolumeText"), "100%");
  EXPECT_FALSE(eng->find("VolumeUp")->getComponent<engine::Button>()->interactable) << "already at full volume";
  for (const char* b : {"ToggleMusic", "ToggleVibration", "VolumeDown", "VolumeDown", "VolumeDown"})
    ASSERT_TRUE(click(b)) << b;
  EXPECT_EQ(caption("ToggleMusic"), "OFF");
  EXPECT_EQ(caption("ToggleSoundEffects"), "ON");
  EXPECT_EQ(text("VolumeText"), "70%");
  ASSERT_TRUE(click("CloseSettings"));
  EXPECT_FALSE(shown("SettingsPanel"));

  restart();
  const GameSettings::Values kept{false, true, false, 70};
  EXPECT_EQ(GameSettings::current(*eng), kept);
  open("MainMenu");
  EXPECT_EQ(sounding().size(), 0u) << "the menu's music stays off from its first frame";
  ASSERT_TRUE(click("OpenSettings"));
  EXPECT_EQ(caption("ToggleMusic"), "OFF");
  EXPECT_EQ(caption("ToggleVibration"), "OFF");
  EXPECT_EQ(text("VolumeText"), "70%");
  EXPECT_FLOAT_EQ(eng->find("VolumeBar")->getComponent<engine::Slider>()->value(), 0.7f);
  EXPECT_EQ(app::settingsState(*eng)["Volume"], 70);
}

TEST_F(Settings, MissingOrDamagedValuesReadAsTheDefaults) {
  struct Case {
    const char* name;
    const char* prefs;  // null: no file
    GameSettings::Values expected;
    int warnings;
  };
  const GameSettings::Values defaults;
  for (const Case& c : {
           Case{"no file", nullptr, defaults, 0},
           Case{"valid values",
                R"({"Music": 0, "SoundEffects": 1, "Vibration": 0, "Volume": 40})",
                {false, true, false, 40},
                0},
           Case{"out of range", R"({"Music": 7, "SoundEffects": -1, "Vibration": 2, "Volume": 250})", defaults, 4},
           Case{"one bad among good", R"({"Music": 0, "Volume": -5})", {false, true, true, 100}, 1},
           Case{"not numbers", R"({"Music": "off", "Volume": 0.5})", defaults, 0},
           Case{"not JSON", "{\"Music\": 0,", defaults, 0},
       }) {
    SCOPED_TRACE(c.name);
    restart();
    std::filesystem::remove(engine::Paths::dataFile("prefs.json"));
    if (c.prefs) writePrefs(c.prefs);
    engine::Prefs::reload();
    engine::LogCapture capture;
    EXPECT_EQ(GameSettings::load(*eng), c.expected);
    EXPECT_EQ(GameSettings::current(*eng), c.expected);
    int warnings = 0;
    for (const engine::LogLine& l : capture.lines())
      warnings += l.level == engine::LogLevel::Warning && l.text.rfind("Setting ", 0) == 0;
    EXPECT_EQ(warnings, c.warnings);
  }
}

// "Reduce motion" follows the system's ask until the player chooses, and
// the choice is kept in the preferences, never in the save record.
TEST_F(Settings, ReduceMotionDefaultsToTheSystemsAskAndKeepsThePlayersChoice) {
  struct Case {
    const char* name;
    bool systemAsks;
    const char* prefs;
    bool expected;
  };
  for (const Case& c : {Case{"nothing asked", false, "{}", false}, Case{"the system asks", true, "{}", true},
                        Case{"the player turned it off", true, R"({"ReduceMotion": 0})", false},
                        Case{"the player turned it on", false, R"({"ReduceMotion": 1})", true},
                        Case{"damaged", true, R"({"ReduceMotion": 5})", true}}) {
    SCOPED_TRACE(c.name);
    restart();
    writePrefs(c.prefs);
    eng->device().setSystemPrefersReducedMotion(c.systemAsks);
    EXPECT_EQ(GameSettings::load(*eng).reduceMotion, c.expected);
    EXPECT_EQ(eng->device().reduceMotion(), c.expected);
    EXPECT_EQ(app::settingsState(*eng)["ReduceMotion"], c.expected);
  }
  // The panel's switch says it and flips it.
  open("MainMenu");
  ASSERT_TRUE(click("OpenSettings"));
  EXPECT_EQ(caption("ToggleReduceMotion"), "ON");
  ASSERT_TRUE(click("ToggleReduceMotion"));
  EXPECT_EQ(caption("ToggleReduceMotion"), "OFF");
  EXPECT_FALSE(eng->device().reduceMotion());
  restart();
  eng->device().setSystemPrefersReducedMotion(true);
  EXPECT_FALSE(GameSettings::load(*eng).reduceMotion);
  std::ifstream save(engine::Paths::dataFile("SavedGame.json"));
  std::string record((std::istreambuf_iterator<char>(save)), std::istreambuf_iterator<char>());
  EXPECT_EQ(record.find("ReduceMotion"), std::string::npos);
}

// The text size steps 100%, 125%, 150% and round again from its pill, takes
// effect on every label at once and is kept in the preferences; a stored
// size the game does not offer reads as 100% with a warning.
TEST_F(Settings, TextSizeStepsThroughItsThreeSizesAndIsKept) {
  open("MainMenu");
  ASSERT_TRUE(click("OpenSettings"));
  EXPECT_EQ(caption("NextTextSize"), "100%");
  for (auto [caption_, scale] : {std::pair{"125%", 1.25f}, std::pair{"150%", 1.5f}, std::pair{"100%", 1.0f},
                                 std::pair{"125%", 1.25f}, std::pair{"150%", 1.5f}}) {
    ASSERT_TRUE(click("NextTextSize"));
    EXPECT_EQ(caption("NextTextSize"), caption_);
    EXPECT_FLOAT_EQ(eng->screen.textScale(), scale);
  }
  restart();
  EXPECT_FLOAT_EQ(eng->screen.textScale(), 1.5f);
  EXPECT_EQ(app::settingsState(*eng)["TextSize"], 150);
  open("MainMenu");
  ASSERT_TRUE(click("OpenSettings"));
  EXPECT_EQ(caption("NextTextSize"), "150%");

  for (const char* damaged : {R"({"TextSize": 130})", R"({"TextSize": 7})"}) {
    SCOPED_TRACE(damaged);
    restart();
    writePrefs(damaged);
    engine::LogCapture capture;
    EXPECT_EQ(GameSettings::load(*eng).textSize, 100);
    EXPECT_FLOAT_EQ(eng->screen.textScale(), 1.0f);
    int warnings = 0;
    for (const engine::LogLine& l : capture.lines())
      warnings += l.level == engine::LogLevel::Warning && l.text.rfind("Setting TextSize holds ", 0) == 0;
    EXPECT_EQ(warnings, 1);
  }
}

// Sound effects off: the looping warning stops and the one-shots still
// sounding are cut short in the same press, and later blows play silent.
// Music off stops the music alone. Volume 0 silences both; turning it up
// again brings the music back at the new level.
TEST_F(Settings, SoundOffSilencesEverythingAtOnce) {
  struct Calls {
    std::vector<std::string> shots;
    int stops = 0, starts = 0, silenced = 0, volumeChanges = 0;
  } calls;
  struct Uninstall {
    engine::Engine& e;
    ~Uninstall() { e.audio().setPlayer({}); }
  } uninstall{*eng};  // the scene's loops stop after the calls are gone
  eng->audio().setPlayer({
      [&](const std::string& clip, float) { calls.shots.push_back(clip); },
      [&](const std::string&, std::uint64_t, float) { ++calls.starts; },
      [&](std::uint64_t) { ++calls.stops; },
      [](bool) {},
      [&](std::uint64_t, float) { ++calls.volumeChanges; },
      [&] { ++calls.silenced; },
  });
  open("MainMenu");
  auto& warning = eng->create("Warning").addComponent<engine::AudioSource>();
  warning.clip = "countdown";
  warning.loop = true;
  warning.gameObject().setActive(false);
  warning.gameObject().setActive(true);
  auto& blows = eng->create("Blows").addComponent<engine::AudioSource>();
  ASSERT_EQ(sounding().size(), 2u);
  ASSERT_TRUE(click("OpenSettings"));
  calls.stops = 0;

  ASSERT_TRUE(click("ToggleSoundEffects"));
  EXPECT_EQ(calls.silenced, 1);
  EXPECT_EQ(calls.stops, 1);
  ASSERT_EQ(sounding().size(), 1u);
  EXPECT_EQ(sounding()[0]["clip"], "music_menu");
  blows.playOneShot("slap");
  EXPECT_TRUE(calls.shots.empty());
  EXPECT_EQ(eng->audio().played().back().volume, 0.0f);
  EXPECT_EQ(app::deviceState(*eng)["silenced"], 1);

  ASSERT_TRUE(click("ToggleMusic"));
  EXPECT_EQ(sounding().size(), 0u);
  EXPECT_EQ(calls.stops, 2);

  ASSERT_TRUE(click("ToggleSoundEffects"));
  ASSERT_TRUE(click("ToggleMusic"));
  EXPECT_EQ(sounding().size(), 2u);
  blows.playOneShot("slap");
  EXPECT_EQ(calls.shots, std::vector<std::string>{"slap"});

  calls.volumeChanges = 0;
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(click("VolumeDown"));
  EXPECT_EQ(calls.volumeChanges, 9 * 2) << "each step down to 10% turns both loops down";
  EXPECT_EQ(text("VolumeText"), "0%");
  EXPECT_FALSE(eng->find("VolumeDown")->getComponent<engine::Button>()->interactable);
  EXPECT_EQ(sounding().size(), 0u);
  blows.playOneShot("slap");
  EXPECT_EQ(calls.shots.size(), 1u);

  const int startsBefore = calls.starts;
  ASSERT_TRUE(click("VolumeUp"));
  ASSERT_TRUE(click("VolumeUp"));
  ASSERT_EQ(sounding().size(), 2u);
  EXPECT_EQ(calls.starts, startsBefore + 2) << "both loops start again from silence";
  for (const auto& loop : sounding())
    EXPECT_NEAR(loop["volume"].get<double>(), (loop["clip"] == "music_menu" ? 0.6 : 1.0) * 0.2, 1e-3);
}

TEST_F(Settings, VibrationOffKeepsThePhoneStill) {
  int rumbles = 0;
  eng->device().setVibrateHandler([&] { ++rumbles; });
  open("MainMenu");
  ASSERT_TRUE(click("OpenSettings"));
  ASSERT_TRUE(click("ToggleVibration"));
  eng->device().vibrate();
  EXPECT_EQ(rumbles, 0);
  EXPECT_EQ(eng->device().vibrations(), 0);
  ASSERT_TRUE(click("ToggleVibration"));
  EXPECT_EQ(rumbles, 1) << "turning it on buzzes once to show it";
  eng->device().vibrate();
  EXPECT_EQ(rumbles, 2);
}

// Withdrawing the consent forgets the acceptance, stops every advert of the
// run (a rewarded video is never ready again, an interstitial never shows),
// and the consent panel asks again at the next start.
TEST_F(Settings, WithdrawnConsentStopsTheAdvertsAndIsAskedForAgain) {
  engine::Prefs::setInt("ConsentStatus", 1);
  open("SplashScreen");
  EXPECT_FALSE(shown("consentObject"));
  AdMediation& ads = *AdMediation::Instance;
  ASSERT_TRUE(runUntil([&] { return ads.IsRewardedVideoReady(); }, 10));
  ASSERT_TRUE(runUntil([&] { return eng->activeScene() == "MainMenu"; }, 10));

  ASSERT_TRUE(click("OpenSettings"));
  EXPECT_EQ(app::settingsState(*eng)["AdConsent"], "given");
  EXPECT_TRUE(shown("WithdrawConsent"));
  EXPECT_NE(text("ConsentText").find("advertising identifier"), std::string::npos);
  ASSERT_TRUE(click("WithdrawConsent"));
  EXPECT_FALSE(engine::Prefs::hasKey("ConsentStatus"));
  EXPECT_FALSE(AdSdkManager::Instance->consentStatus);
  EXPECT_EQ(app::settingsState(*eng)["AdConsent"], "withdrawn");
  EXPECT_FALSE(shown("WithdrawConsent"));
  EXPECT_NE(text("ConsentText").find("ask again"), std::string::npos);

  const std::size_t callsBefore = sdk().calls().size();
  EXPECT_FALSE(ads.IsRewardedVideoReady());
  ads.ShowRewardedAd();
  ads.ShowInterstitial();
  eng->runFor(1);
  EXPECT_FALSE(sdk().advertOnScreen().has_value());
  EXPECT_EQ(sdk().calls().size(), callsBefore) << "nothing more is asked of the advertising SDK";

  ASSERT_TRUE(click("ReadPrivacyPolicy"));
  EXPECT_EQ(log.count("Open address: " + AdSdkManager::Instance->PrivacyPolicyLink), 1);

  restart();
  open("SplashScreen");
  EXPECT_TRUE(shown("consentObject"));
  EXPECT_EQ(eng->timeScale, 0.0f);
  EXPECT_EQ(app::settingsState(*eng)["AdConsent"], "not given");
}

}  // namespace

namespace {

// Declining on the consent panel is as easy as accepting: the game plays on
// at once with non-personalised adverts, the choice is kept across a restart
// (the panel does not ask again), and Settings turns personalised adverts on
// and off again without touching the game's time.
TEST_F(Settings, DecliningPlaysOnWithNonPersonalisedAdvertsAndSettingsChangesTheChoiceBothWays) {
  open("SplashScreen");
  ASSERT_TRUE(shown("consentObject"));
  const auto rect = [&](const std::string& n) { return eng->find(n)->getComponent<engine::RectTransform>()->rect; };
  EXPECT_EQ(rect("AcceptConsent").w, rect("DeclineConsent").w) << "the two answers weigh the same";
  EXPECT_EQ(rect("AcceptConsent").h, rect("DeclineConsent").h);
  EXPECT_EQ(rect("AcceptConsent").y, rect("DeclineConsent").y);
  EXPECT_EQ(eng->find("AcceptConsent")->getComponent<engine::Image>()->color,
            eng->find("DeclineConsent")->getComponent<engine::Image>()->color);

  ASSERT_TRUE(click("DeclineConsent"));
  EXPECT_FALSE(shown("consentObject"));
  EXPECT_EQ(eng->timeScale, 1.0f);
  EXPECT_TRUE(sdk().started());
  EXPECT_FALSE(sdk().personalisedAds());
  EXPECT_FALSE(engine::Prefs::hasKey("ConsentStatus")) << "the Parts' acceptance is not stored";
  EXPECT_EQ(app::settingsState(*eng)["AdConsent"], "declined");
  EXPECT_EQ(app::adsState(*eng)["sdk"]["personalised"], false);
  AdMediation& ads = *AdMediation::Instance;
  EXPECT_TRUE(runUntil([&] { return ads.IsRewardedVideoReady(); }, 10)) << "adverts go on, not personalised";

  restart();
  open("SplashScreen");
  EXPECT_FALSE(shown("consentObject")) << "the decline is remembered";
  EXPECT_TRUE(sdk().started());
  EXPECT_FALSE(sdk().personalisedAds());

  ASSERT_TRUE(runUntil([&] { return eng->activeScene() == "MainMenu"; }, 10));
  ASSERT_TRUE(click("OpenSettings"));
  EXPECT_EQ(caption("TogglePersonalisedAds"), "OFF");
  EXPECT_FALSE(shown("WithdrawConsent"));
  eng->timeScale = 0;  // as under a pause menu
  ASSERT_TRUE(click("TogglePersonalisedAds"));
  EXPECT_EQ(caption("TogglePersonalisedAds"), "ON");
  EXPECT_TRUE(sdk().personalisedAds());
  EXPECT_EQ(engine::Prefs::getInt("ConsentStatus"), 1);
  EXPECT_EQ(app::settingsState(*eng)["AdConsent"], "given");
  EXPECT_EQ(eng->timeScale, 0.0f);
  ASSERT_TRUE(click("TogglePersonalisedAds"));
  EXPECT_FALSE(sdk().personalisedAds());
  EXPECT_FALSE(engine::Prefs::hasKey("ConsentStatus"));
  EXPECT_EQ(app::settingsState(*eng)["AdConsent"], "declined");
  EXPECT_NE(text("ConsentText").find("non-personalised"), std::string::npos);
}

// Accepting on the panel stays the path it always was: no call beyond the
// start-up's own reaches the SDK, and adverts are personalised.
TEST_F(Settings, AcceptingOnThePanelAsksNothingMoreOfTheSdk) {
  open("SplashScreen");
  ASSERT_TRUE(click("AcceptConsent"));
  EXPECT_EQ(sdk().callCount("setPersonalisedAds"), 0);
  EXPECT_TRUE(sdk().personalisedAds());
  EXPECT_EQ(app::settingsState(*eng)["AdConsent"], "given");
}

}  // namespace
