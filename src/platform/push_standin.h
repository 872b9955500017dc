#pragma once
// Push messaging inside the game: tests and the driver's `push` command hand
// it a token or a message, and it delivers them to the subscribers at the
// start of the next frame.
#include <functional>
#include <vector>

#include "platform/push.h"

namespace platform {

class StandInPush : public PushMessaging {
 public:
  void injectToken(const std::string& token);
  void injectMessage(const PushMessage& message);
  int delivered() const { return delivered_; }
  void frameStart();

 private:
  std::vector<std::function<void()>> queue_;
  int delivered_ = 0;
};

}  // namespace platform
