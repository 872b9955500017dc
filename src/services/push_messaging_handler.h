#pragma once
// Listens to the push-messaging service and notes in the log what arrives.
// It subscribes once, when it starts, and stays subscribed for the rest of
// the run; it touches no game state.
#include "engine/component.h"
#include "platform/push.h"

class PushMessagingHandler : public engine::Component {
 public:
  void start() override;

  // The handlers hold nothing of the object, so a subscription that outlives
  // it (the service keeps it for the whole run) stays harmless.
  static void OnTokenReceived(const void* sender, const platform::TokenReceivedArgs& token);
  static void OnMessageReceived(const void* sender, const platform::MessageReceivedArgs& e);
};
