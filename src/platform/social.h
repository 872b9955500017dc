#pragma once
// The social SDK: start-up, app activations and app events.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

// The SDK's predefined names.
namespace social_names {
inline constexpr const char* kActivatedApp = "activated_app";  // app event: the player opened the app
inline constexpr const char* kDescription = "description";     // event parameter: free text
}  // namespace social_names

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual bool isInitialized() const = 0;
  // Completes a moment later and then calls onInitComplete. onHideGame and
  // authResponse may be left empty.
  virtual void init(std::function<void()> onInitComplete, std::function<void(bool gameShown)> onHideGame,
                    const std::string& authResponse) = 0;
  virtual void activateApp() = 0;
  virtual void logAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace platform
