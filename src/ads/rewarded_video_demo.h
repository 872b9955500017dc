#pragma once
// A demo screen: click the button Count times and the last click plays a
// rewarded video. The status line reports missing videos and the outcome.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "platform/services.h"

namespace engine {
class Text;
}

class RewardedVideoDemo : public engine::Component {
 public:
  std::int32_t Count = 3;
  engine::Text* BtnText = nullptr;
  engine::Text* UpText = nullptr;

  void start() override;
  void OnClick();
  void onEnable() override;
  void onDisable() override;

 private:
  void OnRewardedVideoLoaded(const std::string& adUnitId);
  void OnRewardedVideoFailed(const std::string& adUnitId, const std::string& error);
  void OnRewardedVideoShown(const std::string& adUnitId);

  std::int32_t a = 0;
  platform::AdSubscriptions subscriptions_;
};
