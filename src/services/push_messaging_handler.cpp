#include "services/push_messaging_handler.h"

#include "engine/log.h"
#include "platform/services.h"

void PushMessagingHandler::start() {
  platform::PushMessaging& push = platform::push(engine());
  push.tokenReceived.add(&PushMessagingHandler::OnTokenReceived);
  push.messageReceived.add(&PushMessagingHandler::OnMessageReceived);
}

void PushMessagingHandler::OnTokenReceived(const void* sender, const platform::TokenReceivedArgs& token) {
  (void)sender;
  (void)token;  // the token is the device's address for pushes: it stays out of the log
  engine::Log::info("Reieved Registration Token: ");
}

void PushMessagingHandler::OnMessageReceived(const void* sender, const platform::MessageReceivedArgs& e) {
  (void)sender;
  engine::Log::info("Reieved Message from: " + e.message.from);
}
