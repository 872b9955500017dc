// The push and social hooks: what reaches the log from the push service (and
// what never does: the token), the social service's activation reports on
// creation and on each return from the background, and the hooks living once
// for the whole run across scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/service_hooks.h"
#include "services/push_messaging_handler.h"
#include "services/social_sdk_manager.h"
#include "support/ads_run.h"

namespace {

namespace names = platform::social_names;

class ServiceHooksTest : public AdsRun {
 protected:
  void SetUp() override {
    AdsRun::SetUp();
    // Two plain scenes to travel between; the hooks come with the first.
    eng->registerScene("First", [](engine::Engine& e) {
      e.create("FirstScreen");
      scenes::addServiceHooks(e);
    });
    eng->registerScene("Second", [](engine::Engine& e) { e.create("SecondScreen"); });
  }
  void open(const std::string& scene) {
    eng->loadScene(scene);
    eng->step();
  }
  platform::StandInSocial& social() { return platform::socialStandIn(*eng); }
  std::vector<std::string> operations() {
    std::vector<std::string> out;
    for (auto& c : social().calls()) out.push_back(c.operation);
    return out;
  }
  // Lets a started social service finish its start-up.
  void startSocial() {
    social().init(nullptr, nullptr, "");
    eng->step();
    ASSERT_TRUE(social().isInitialized());
  }
};

TEST_F(ServiceHooksTest, PushTokenIsNotedWithoutItsValueAndMessagesWithTheirSender) {
  open("First");
  platform::pushStandIn(*eng).injectToken("tok-3f9a-SECRET");
  platform::PushMessage m;
  m.from = "news@slapduel.example";
  m.body = "A new level is waiting";
  platform::pushStandIn(*eng).injectMessage(m);
  eng->step();
  EXPECT_EQ(log.count("Reieved Registration Token: "), 1);
  EXPECT_EQ(log.count("Reieved Message from: news@slapduel.example"), 1);
  for (auto& line : log.lines()) EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Reieved Registration Token: "));
}

TEST_F(ServiceHooksTest, HooksLiveOnceForTheWholeRun) {
  open("First");
  open("Second");
  open("First");  // a second visit adds nothing
  EXPECT_EQ(eng->findObjectsOfType<PushMessagingHandler>(true).size(), 1u);
  EXPECT_EQ(eng->findObjectsOfType<SocialSdkManager>(true).size(), 1u);
  EXPECT_EQ(platform::pushStandIn(*eng).tokenReceived.size(), 1);
  EXPECT_EQ(platform::pushStandIn(*eng).messageReceived.size(), 1);
  platform::pushStandIn(*eng).injectToken("t");
  eng->step();
  EXPECT_EQ(log.count("Reieved Registration Token: "), 1);
  EXPECT_EQ(social().count("init"), 1);  // created once, so started once
}

TEST_F(ServiceHooksTest, CreatedBeforeTheServiceStartedReportsOneActivationAndOneEvent) {
  open("First");
  ASSERT_EQ(operations(), (std::vector<std::string>{"init"}));
  const platform::SocialCall& init = social().calls()[0];
  EXPECT_FALSE(init.withHideHandler);
  EXPECT_EQ(init.authResponse, "");
  eng->runFrames(3);
  ASSERT_EQ(operations(), (std::vector<std::string>{"init", "activateApp", "logAppEvent"}));
  const platform::SocialCall& event = social().calls()[2];
  EXPECT_EQ(event.eventName, names::kActivatedApp);
  EXPECT_FALSE(event.valueToSum.has_value());
  EXPECT_EQ(event.parameters, (std::map<std::string, std::string>{{names::kDescription, "User activates the App"}}));
  EXPECT_FALSE(social().calls()[1].beforeInit);
}

TEST_F(ServiceHooksTest, CreatedAfterTheServiceStartedOnlyReportsTheActivation) {
  startSocial();
  open("First");
  eng->runFrames(3);
  EXPECT_EQ(operations(), (std::vector<std::string>{"init", "activateApp"}));
}

TEST_F(ServiceHooksTest, ReturnFromTheBackgroundReportsAnActivationAndGoingThereNothing) {
  open("First");
  eng->step();  // started, first activation and event reported
  const std::size_t before = social().calls().size();
  eng->setApplicationPaused(true);
  eng->step();
  EXPECT_EQ(social().calls().size(), before);
  eng->setApplicationPaused(false);
  ASSERT_EQ(social().calls().size(), before + 1);
  EXPECT_EQ(social().calls().back().operation, "activateApp");
  open("Second");  // the hook came along
  eng->setApplicationPaused(true);
  eng->setApplicationPaused(false);
  EXPECT_EQ(social().count("activateApp"), 3);
  EXPECT_EQ(social().count("logAppEvent"), 1);
}

TEST_F(ServiceHooksTest, ReturnBeforeTheServiceStartedStartsItForTheActivationOnly) {
  open("First");  // its start-up is under way
  eng->setApplicationPaused(true);
  eng->setApplicationPaused(false);
  EXPECT_EQ(operations(), (std::vector<std::string>{"init", "init"}));
  EXPECT_FALSE(social().calls()[1].withHideHandler);
  eng->step();
  // The creation's callback reports and logs its event; the return's only reports.
  EXPECT_EQ(operations(), (std::vector<std::string>{"init", "init", "activateApp", "logAppEvent", "activateApp"}));
}

TEST_F(ServiceHooksTest, StartUpCallbackOutlivingItsHookIsHarmless) {
  engine::GameObject& o = eng->create("SocialSdkManager");
  o.addComponent<SocialSdkManager>();
  eng->destroy(&o);
  eng->runFrames(2);
  EXPECT_EQ(operations(), (std::vector<std::string>{"init", "activateApp", "logAppEvent"}));
}

}  // namespace
