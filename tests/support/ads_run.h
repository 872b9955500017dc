#pragma once
// A fresh run with the platform stand-ins installed on its engine, plus the
// few steps advert tests keep taking: start the SDK, run until something
// happens, set up a facade.
#include <functional>
#include <string>
#include <vector>

#include "ads/ad_mediation.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "platform/standins.h"
#include "support/fresh_run.h"

class AdsRun : public FreshRun {
 protected:
  app::RunOptions runOptions() const override {
    app::RunOptions o = FreshRun::runOptions();
    o.services = platform::Settings{true, fill, latency};
    return o;
  }

  platform::StandInAdSdk& sdk() { return platform::adsStandIn(*eng); }

  void startSdk() {
    sdk().initializeSdk({"start-id", platform::AdLogLevel::Info, false, {}});
    ASSERT_TRUE(runUntil([&] { return sdk().isSdkInitialized(); }, 2));
    eng->step();  // the initialised notification is delivered
  }

  // A facade on its own object with one id per kind, plug-ins loaded on a started SDK.
  AdMediation& facade(std::vector<std::string> interstitial = {"inter-1"},
                      std::vector<std::string> rewarded = {"video-1"}, std::vector<std::string> banner = {"banner-1"}) {
    auto& f = eng->create("AdMediation").addComponent<AdMediation>();
    f._interstitialAdUnits_Android = std::move(interstitial);
    f._rewardedVideoAdUnits_Android = std::move(rewarded);
    f._bannerAdUnits_Android = std::move(banner);
    return f;
  }

  std::optional<double> fill;
  std::optional<double> latency;
};
