#pragma once
// Game analytics: named events.
#include <string>

namespace platform {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void logEvent(const std::string& name) = 0;
};

}  // namespace platform
