/*
 * Queues injected tokens and messages as closures holding their own copies, emitted in order by
 * frameStart().
 */
#include "platform/push_standin.h"

namespace platform {

void StandInPush::injectToken(const std::string& token) {
  queue_.push_back([this, token] { tokenReceived.emit(this, TokenReceivedArgs{token}); });
}

void StandInPush::injectMessage(const PushMessage& message) {
  queue_.push_back([this, message] { messageReceived.emit(this, MessageReceivedArgs{message}); });
}

void StandInPush::frameStart() {
  // A handler may inject again; that lands in the emptied queue and waits for the next
  // frameStart().
  auto now = std::move(queue_);
  queue_.clear();
  for (auto& deliver : now) {
    deliver();
    ++delivered_;
  }
}

}  // namespace platform
