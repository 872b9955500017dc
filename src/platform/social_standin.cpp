/*
 * Logs each call in calls_, whether or not the SDK has started. init() only marks a start as under
 * way; the next frameStart() sets initialized_ and runs the waiting callbacks. Calls made in
 * between are still recorded with beforeInit set.
 */
#include "platform/social_standin.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/recent_records.h"

namespace platform {

void StandInSocial::init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame,
                         const std::string& authResponse) {
  SocialCall c;
  c.operation = "init";
  c.beforeInit = !initialized_;
  // Only the handler's presence is recorded; it is neither kept nor called.
  c.withHideHandler = static_cast<bool>(onHideGame);
  c.authResponse = authResponse;
  engine::appendRecord(calls_, std::move(c));
  // Set even without a callback, since frameStart() returns early unless a start is under way.
  starting_ = true;
  if (onInitComplete) pending_.push_back(std::move(onInitComplete));
}

void StandInSocial::activateApp() {
  SocialCall c;
  c.operation = "activateApp";
  c.beforeInit = !initialized_;
  engine::appendRecord(calls_, std::move(c));
  if (!initialized_) engine::Log::warning("Social SDK: activateApp before init; the activation is not counted");
}

void StandInSocial::logAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const std::map<std::string, std::string>& parameters) {
  SocialCall c;
  c.operation = "logAppEvent";
  c.eventName = name;
  c.valueToSum = valueToSum;
  c.parameters = parameters;
  c.beforeInit = !initialized_;
  engine::appendRecord(calls_, std::move(c));
  if (!initialized_) engine::Log::warning("Social SDK: logAppEvent before init; the event " + name + " is dropped");
}

// Includes calls made before the start completed.
int StandInSocial::count(const std::string& operation) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](const SocialCall& c) { return c.operation == operation; }));
}

void StandInSocial::frameStart() {
  if (!starting_) return;
  starting_ = false;
  // Set before the callbacks run, so an activateApp() made from one counts as after init.
  initialized_ = true;
  // Moved out first, so a callback may call init() again; its new callback waits for the next
  // frame.
  auto callbacks = std::move(pending_);
  pending_.clear();
  for (auto& cb : callbacks) cb();
}

}  // namespace platform
