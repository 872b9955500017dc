#pragma once
// How game code reaches the outside services of a run. Each answers the
// service that platform::install() set up for that engine; when nothing has
// been installed on it yet, the first use installs the stand-ins with their
// default settings.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ad_sdk.h"
#include "platform/analytics.h"
#include "platform/dialogs.h"
#include "platform/push.h"
#include "platform/social.h"

namespace engine {
class Engine;
}

namespace platform {

AdSdk& ads(engine::Engine& engine);
Analytics& analytics(engine::Engine& engine);
NativeDialogs& dialogs(engine::Engine& engine);
PushMessaging& push(engine::Engine& engine);
SocialSdk& social(engine::Engine& engine);

// Whether the services are set up for this engine.
bool installed(engine::Engine& engine);
// The run's advertising SDK, for holders that must notice when it has gone.
std::shared_ptr<AdSdk> sharedAds(engine::Engine& engine);

// Handlers a component added to the advertising SDK's notifications, dropped
// together (typically in onDisable). Dropping is safe after the services have
// been replaced or have ended with their engine: then there is nothing left to drop.
class AdSubscriptions {
 public:
  AdSubscriptions() = default;
  AdSubscriptions(const AdSubscriptions&) = delete;
  AdSubscriptions& operator=(const AdSubscriptions&) = delete;
  ~AdSubscriptions() { clear(); }

  template <class... Args, class F>
  void add(engine::Engine& engine, Signal<Args...> AdSdk::*signal, F&& handler) {
    std::shared_ptr<AdSdk> sdk = sharedAds(engine);
    if (sdk_.lock() != sdk) {  // none yet, or the services were replaced since
      removers_.clear();
      sdk_ = sdk;
    }
    const SubscriptionId id = ((*sdk).*signal).add(std::forward<F>(handler));
    removers_.push_back([signal, id](AdSdk& s) { (s.*signal).remove(id); });
  }
  void clear() {
    if (std::shared_ptr<AdSdk> sdk = sdk_.lock())
      for (auto& remove : removers_) remove(*sdk);
    removers_.clear();
    sdk_.reset();
  }
  int size() const { return static_cast<int>(removers_.size()); }

 private:
  std::weak_ptr<AdSdk> sdk_;  // the SDK subscribed to; it belongs to the run
  std::vector<std::function<void(AdSdk&)>> removers_;
};

}  // namespace platform
