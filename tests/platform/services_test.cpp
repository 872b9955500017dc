// The other stand-ins: native dialogs, analytics file, push messaging, the
// social SDK, the browser opener and the driver's push command.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "app/ads_state.h"
#include "app/run.h"
#include "engine/device.h"
#include "engine/paths.h"
#include "engine/sys_io.h"
#include "engine/ui.h"
#include "platform/browser_opener.h"
#include "support/ads_run.h"

namespace {

using Services = AdsRun;

engine::Text* text(engine::Engine& e, const std::string& name) {
  engine::GameObject* o = e.find(name);
  return o ? o->getComponent<engine::Text>() : nullptr;
}

TEST_F(Services, AlertsShowOneAtATimeOverTheGameWithTheirTexts) {
  auto& game = eng->create("PlayBtn").addComponent<engine::Button>();
  platform::dialogs(*eng).showAlert("Alert", " You Don't Have Enough Coins !", "Ok");
  platform::dialogs(*eng).showAlert("Congratulations", "Bullets Added to Your Inventory !", "Ok");
  ASSERT_NE(text(*eng, "AlertDialogTitle"), nullptr);
  EXPECT_EQ(text(*eng, "AlertDialogTitle")->text, "Alert");
  EXPECT_EQ(text(*eng, "AlertDialogMessage")->text, " You Don't Have Enough Coins !");
  EXPECT_FALSE(eng->frozen);  // the game does not wait for it
  // The alert blocks presses on the game's buttons although the game itself keeps running.
  EXPECT_FALSE(game.canPress());
  const auto st = app::adsState(*eng);
  // The state lists the waiting alert along with the visible one, in the order they were asked
  // for.
  ASSERT_EQ(st["dialogs"].size(), 2u);
  EXPECT_EQ(st["dialogs"][1]["title"], "Congratulations");

  ASSERT_TRUE(eng->find("CloseAlert")->getComponent<engine::Button>()->press());
  // Closing takes effect in the next frame, which also brings up the waiting alert.
  eng->step();
  EXPECT_EQ(text(*eng, "AlertDialogTitle")->text, "Congratulations");
  ASSERT_TRUE(eng->find("CloseAlert")->getComponent<engine::Button>()->press());
  eng->step();
  EXPECT_EQ(eng->find("AlertDialog"), nullptr);
  EXPECT_TRUE(game.canPress());
  // alerts() is a history: closed alerts stay in it.
  EXPECT_EQ(platform::dialogsStandIn(*eng).alerts().size(), 2u);
}

TEST_F(Services, ReviewPromptIsAPanelThatGivesNothingBack) {
  platform::dialogs(*eng).showReviewPrompt();
  platform::dialogs(*eng).showReviewPrompt();  // one at a time
  eng->step();
  // Both requests are counted, yet there is only one panel, as the single press below leaves none
  // behind.
  EXPECT_EQ(platform::dialogsStandIn(*eng).reviewPrompts(), 2);
  EXPECT_EQ(text(*eng, "ReviewPromptTitle")->text, "Enjoying Slap Duel?");
  ASSERT_TRUE(eng->find("RateStar5")->getComponent<engine::Button>()->press());
  eng->step();
  EXPECT_EQ(eng->find("ReviewPrompt"), nullptr);
  EXPECT_EQ(platform::dialogsStandIn(*eng).lastRating(), 5);
}

TEST_F(Services, AnalyticsEventsAreAppendedAsJsonLinesWithNameAndTime) {
  platform::analytics(*eng).logEvent("current_level_1");
  platform::analytics(*eng).logEvent("current_level_2");
  // Read while the service is still alive, so each event must have reached the file by the time
  // logEvent returns.
  std::ifstream in(std::filesystem::path(dataDir) / "analytics.jsonl");
  std::vector<nlohmann::json> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["name"], "current_level_2");
  // Checks the form only: date, T, time to the second and Z for UTC.
  EXPECT_TRUE(std::regex_match(lines[0]["time"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
}

// A full disk cuts a write short: the event is then not kept at all, and the
// next one, like one after a line that a killed run left unfinished, still
// gets a line of its own.
TEST_F(Services, AnalyticsEventsAreWrittenWholeOrNotAtAll) {
  const auto path = std::filesystem::path(dataDir) / "analytics.jsonl";
  platform::analytics(*eng).logEvent("first");
  // Makes the next write fail with a full-disk error. Only the event right after it is lost; the
  // one after that is written normally.
  engine::sysio::failNth(engine::sysio::Call::Write, 1, ENOSPC);
  platform::analytics(*eng).logEvent("lost to a full disk");
  platform::analytics(*eng).logEvent("after");
  // Leaves a line without its newline. The next event must start a new line first, or it would be
  // joined to this fragment and neither could be parsed.
  std::ofstream(path, std::ios::app) << "{\"name\": \"torn";
  platform::analytics(*eng).logEvent("after a torn line");
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // The four lines are "first", "after", the torn fragment and "after a torn line".
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "first");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "after");
  EXPECT_EQ(lines[2], "{\"name\": \"torn");
  EXPECT_EQ(nlohmann::json::parse(lines[3])["name"], "after a torn line");
  // Shows that the planned fault really struck, and just once.
  EXPECT_EQ(engine::sysio::faultsFired(), 1);

  // A pipe under the name takes no lines: once full it would hold the game for good.
  std::filesystem::remove(path);
  // The regular file is removed first because mkfifo fails on a name that exists. Nobody reads
  // this pipe, so a blocking open or write would hang the test rather than fail it.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  // Enough to overfill a pipe: a line with its name, time and keys is over 50 bytes, so 3000 make
  // more than 150,000, against the 65,536 a Linux pipe holds by default.
  for (int i = 0; i < 3000; ++i) platform::analytics(*eng).logEvent("into a pipe");
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                           "Analytics events could not be written to " + path.string() + "; they are not kept"));
}

TEST_F(Services, AnalyticsInAnUnwritableFolderWarnsOnceAndTheGameGoesOn) {
  const std::string file = (std::filesystem::path(dataDir) / "blocker").string();
  std::ofstream(file) << "x";
  // No file can be created below a regular file, whatever rights the user has, so this also fails
  // for root, where permission bits would not.
  engine::Paths::setDataDir(file);  // a file where the folder should be
  platform::analytics(*eng).logEvent("a");
  platform::analytics(*eng).logEvent("b");
  // Put back before the checks, so that whatever follows uses the real folder again.
  engine::Paths::setDataDir(dataDir);
  int warnings = 0;
  for (auto& l : log.lines()) warnings += l.level == engine::LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
  // Both events are still recorded in memory although neither reached the disk.
  EXPECT_EQ(platform::analyticsStandIn(*eng).events().size(), 2u);
}

TEST_F(Services, PushTokenAndMessageArriveAtTheNextFrame) {
  std::vector<std::string> got;
  const void* sender = nullptr;
  platform::push(*eng).tokenReceived.add([&](const void* s, const platform::TokenReceivedArgs& a) {
    sender = s;
    got.push_back("token " + a.token);
  });
  platform::push(*eng).messageReceived.add(
      [&](const void*, const platform::MessageReceivedArgs& a) { got.push_back("from " + a.message.from); });
  // The local name hides the fixture's pointer of the same name, hence this->run.
  app::Run& run = *this->run;
  std::ostringstream out, err;
  EXPECT_EQ(run.driver.runLine(*eng, "push token tok-123", out, err), app::DriverResult::Continue);
  // The first word after "message" is the sender and the rest is the text: here "news@slapduel"
  // and "hello there".
  EXPECT_EQ(run.driver.runLine(*eng, "push message news@slapduel hello there", out, err), app::DriverResult::Continue);
  // The driver's commands only queue the deliveries; the next step hands them over in the order
  // given.
  EXPECT_TRUE(got.empty());
  eng->step();
  EXPECT_EQ(got, (std::vector<std::string>{"token tok-123", "from news@slapduel"}));
  EXPECT_EQ(sender, &platform::push(*eng));
  // Three malformed lines, each giving Failed and one usage line: no subcommand, a missing token,
  // and a word too many after "background".
  EXPECT_EQ(run.driver.runLine(*eng, "push", out, err), app::DriverResult::Failed);
  EXPECT_EQ(run.driver.runLine(*eng, "push token", out, err), app::DriverResult::Failed);
  EXPECT_EQ(run.driver.runLine(*eng, "background now", out, err), app::DriverResult::Failed);
  // Like the built-in commands, their usage goes to the error stream: a script's
  // output holds only what it asked for.
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "usage: push token TOKEN | push message FROM [TEXT...]\n"
            "usage: push token TOKEN | push message FROM [TEXT...]\n"
            "usage: background\n");
}

// What the game's social hook relies on: init completes a frame later and
// only then reports initialised; calls are recorded for reading back.
TEST_F(Services, SocialInitCompletesLaterAndCallsAreRecorded) {
  auto& social = platform::social(*eng);
  int completions = 0;
  // The callback runs inside the later step and captures locals by reference, so they must live
  // until then. The empty second argument is the hide handler, which is why calls[0] reports none.
  social.init(
      [&] {
        ++completions;
        social.activateApp();
        social.logAppEvent(platform::social_names::kActivatedApp, std::nullopt,
                           {{platform::social_names::kDescription, "User activates the App"}});
      },
      {}, "");
  EXPECT_FALSE(social.isInitialized());
  EXPECT_EQ(completions, 0);
  eng->step();
  EXPECT_TRUE(social.isInitialized());
  EXPECT_EQ(completions, 1);
  auto& calls = platform::socialStandIn(*eng).calls();
  // The init itself is recorded first, then the two calls made by its callback.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_FALSE(calls[0].withHideHandler);
  EXPECT_EQ(calls[1].operation, "activateApp");
  // The service already counts as initialised when the callback runs, so activating from there is
  // not flagged as early.
  EXPECT_FALSE(calls[1].beforeInit);
  EXPECT_EQ(calls[2].parameters.size(), 1u);
  EXPECT_FALSE(calls[2].valueToSum.has_value());
}

TEST_F(Services, SocialActivationBeforeInitIsFlaggedAndWarned) {
  platform::social(*eng).activateApp();
  // The early call is recorded all the same, with a flag, so a test can find it.
  EXPECT_TRUE(platform::socialStandIn(*eng).calls().back().beforeInit);
  EXPECT_TRUE(
      log.contains(engine::LogLevel::Warning, "Social SDK: activateApp before init; the activation is not counted"));
}

TEST(BrowserOpener, OnlyPlainWebAddressesAreOpened) {
  // The scheme may be in capitals, but something must follow it, and a space or line break
  // anywhere rules the address out.
  struct Case {
    const char* address;
    bool web;
  } cases[] = {
      {"https://slapduel.example.com/privacy-policy", true},
      {"HTTP://example.com", true},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://a.example/x y", false},
      {"https://a.example/\n--new-window", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::isWebAddress(c.address), c.web) << c.address;
    // Only addresses that must be refused go to openInBrowser, so the test does not launch a
    // browser. A refusal has to give its reason.
    if (!c.web) {
      std::string why;
      EXPECT_FALSE(platform::openInBrowser(c.address, why)) << c.address;
      EXPECT_FALSE(why.empty());
    }
  }
}

TEST_F(Services, HeadlessOpeningAnAddressOnlyLogsIt) {
  eng->device().openURL("https://slapduel.example.com/privacy-policy");
  EXPECT_TRUE(log.contains("Open address: https://slapduel.example.com/privacy-policy"));
}

TEST_F(Services, ReinstallingTakesTheOldOverlaysDown) {
  platform::dialogs(*eng).showAlert("t", "m", "Ok");
  platform::install(*eng, {true, std::nullopt, std::nullopt});
  eng->step();
  EXPECT_EQ(eng->find("AlertDialog"), nullptr);
  // Besides the object, the input block must go, or the game's buttons would stay dead with no
  // dialog to close.
  EXPECT_EQ(eng->uiInput().modal(), nullptr);
}

TEST_F(Services, EachEngineHasItsOwnServicesAndTheyEndWithIt) {
  platform::dialogs(*eng).showAlert("t", "m", "Ok");
  eng->step();
  {
    engine::Engine beside;
    // Asking whether services are installed does not create them; the accessor on the next line
    // does so on demand.
    EXPECT_FALSE(platform::installed(beside));
    EXPECT_TRUE(platform::dialogsStandIn(beside).alerts().empty());
    platform::dialogs(beside).showAlert("other", "m", "Ok");
    beside.step();
  }  // its services and its alert end with it
  // The other engine's alert neither joined this list nor took this engine's dialog down when it
  // ended.
  EXPECT_EQ(platform::dialogsStandIn(*eng).alerts().size(), 1u);
  EXPECT_NE(eng->find("AlertDialog"), nullptr);
  EXPECT_NE(eng->uiInput().modal(), nullptr);

  // A subscription outlives the services it was made to: replaced, they leave it nothing to drop.
  platform::AdSubscriptions subscriptions;
  subscriptions.add(*eng, &platform::AdSdk::interstitialDismissed, [](const std::string&) {});
  platform::install(*eng, {true, std::nullopt, std::nullopt});
  // The services subscribed to were replaced one line earlier, so clear must cope with a target
  // that is gone and still end up empty.
  subscriptions.clear();
  EXPECT_EQ(subscriptions.size(), 0);

  // An advert on screen when the engine ends goes with it.
  startSdk();
  facade().LoadPluginsForAdUnits();
  // Just past the latency, so that an interstitial is loaded and can be shown.
  eng->runFor(1.6);
  eng->findObjectOfType<AdMediation>()->ShowInterstitial();
  ASSERT_TRUE(sdk().advertOnScreen());
  // Nothing is checked afterwards: the test passes if the engine can be taken down while the
  // advert is still up.
  endRun();
}

}  // namespace
