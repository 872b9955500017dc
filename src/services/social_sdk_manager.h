#pragma once
// Starts the social service and reports every activation of the app to it:
// when the hook is created and whenever the app comes back from the
// background. It keeps no state: each time it asks the service afresh
// whether it has started.
#include "engine/component.h"

class SocialSdkManager : public engine::Component {
 public:
  void awake() override;
  void onApplicationPause(bool paused) override;
};
