#pragma once
// How game code reaches the outside services. Each answers the service that
// platform::install() set up for the running engine; when nothing has been
// installed yet, the first use installs the stand-ins with their default
// settings on the current engine.
#include <functional>
#include <vector>

#include "platform/ad_sdk.h"
#include "platform/analytics.h"
#include "platform/dialogs.h"
#include "platform/push.h"
#include "platform/social.h"

namespace platform {

AdSdk& ads();
Analytics& analytics();
NativeDialogs& dialogs();
PushMessaging& push();
SocialSdk& social();

// Whether the services are set up for an engine.
bool installed();
// Counts installs, so a holder of subscriptions can tell whether the service it
// subscribed to is still the one in place.
unsigned long installGeneration();

// Handlers a component added to the advertising SDK's notifications, dropped
// together (typically in onDisable). Dropping is safe after the services have
// been replaced or removed: then there is nothing left to drop.
class AdSubscriptions {
 public:
  AdSubscriptions() = default;
  AdSubscriptions(const AdSubscriptions&) = delete;
  AdSubscriptions& operator=(const AdSubscriptions&) = delete;
  ~AdSubscriptions() { clear(); }

  template <class... Args, class F>
  void add(Signal<Args...> AdSdk::*signal, F&& handler) {
    AdSdk& sdk = ads();
    if (generation_ != installGeneration()) {  // none yet, or the services were replaced since
      removers_.clear();
      generation_ = installGeneration();
    }
    const SubscriptionId id = (sdk.*signal).add(std::forward<F>(handler));
    removers_.push_back([signal, id](AdSdk& s) { (s.*signal).remove(id); });
  }
  void clear();
  int size() const { return static_cast<int>(removers_.size()); }

 private:
  unsigned long generation_ = 0;
  std::vector<std::function<void(AdSdk&)>> removers_;
};

}  // namespace platform
