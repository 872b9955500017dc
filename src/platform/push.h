#pragma once
// Push messaging: the device's registration token and received messages.
// Handlers get the messaging service as the sender and the notification's
// arguments; they are called on the main thread between frames.
#include <map>
#include <string>

#include "platform/signal.h"

namespace platform {

struct TokenReceivedArgs {
  std::string token;
};

struct PushMessage {
  std::string from;  // the sender's address
  std::string messageId;
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

struct MessageReceivedArgs {
  PushMessage message;
};

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;
  Signal<const void*, const TokenReceivedArgs&> tokenReceived;
  Signal<const void*, const MessageReceivedArgs&> messageReceived;
};

}  // namespace platform
