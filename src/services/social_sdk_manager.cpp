#include "services/social_sdk_manager.h"

#include <optional>

#include "platform/services.h"

void SocialSdkManager::awake() {
  platform::SocialSdk& social = platform::social(engine());
  if (social.isInitialized()) {
    social.activateApp();
    return;
  }
  // The callback belongs to the service and runs while it lives, so it holds
  // the service, never this object (which may be gone by then).
  platform::SocialSdk* sdk = &social;
  sdk->init(
      [sdk] {
        sdk->activateApp();
        sdk->logAppEvent(platform::social_names::kActivatedApp, std::nullopt,
                         {{platform::social_names::kDescription, "User activates the App"}});
      },
      nullptr, "");
}

void SocialSdkManager::onApplicationPause(bool paused) {
  if (paused) return;
  platform::SocialSdk& social = platform::social(engine());
  if (social.isInitialized()) {
    social.activateApp();
    return;
  }
  platform::SocialSdk* sdk = &social;
  sdk->init([sdk] { sdk->activateApp(); }, nullptr, "");
}
