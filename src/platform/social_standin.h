#pragma once
// The social SDK inside the game: it starts a moment after init (its
// completion callbacks run at the start of the next frame) and records every
// activation and app event so tests can read them back.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/social.h"

namespace platform {

struct SocialCall {
  std::string operation;  // "init", "activateApp" or "logAppEvent"
  std::string eventName;  // logAppEvent only
  std::optional<float> valueToSum;
  std::map<std::string, std::string> parameters;
  bool beforeInit = false;       // made while the SDK was not initialised
  bool withHideHandler = false;  // init only
  std::string authResponse;      // init only
};

class StandInSocial : public SocialSdk {
 public:
  bool isInitialized() const override { return initialized_; }
  void init(std::function<void()> onInitComplete, std::function<void(bool gameShown)> onHideGame,
            const std::string& authResponse) override;
  void activateApp() override;
  void logAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const std::map<std::string, std::string>& parameters) override;

  const std::vector<SocialCall>& calls() const { return calls_; }
  int count(const std::string& operation) const;
  void frameStart();

 private:
  bool initialized_ = false;
  std::vector<std::function<void()>> pending_;  // completion callbacks of the start under way
  bool starting_ = false;
  std::vector<SocialCall> calls_;
};

}  // namespace platform
