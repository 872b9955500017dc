#pragma once
// Analytics kept on the device: each event is appended as one JSON line
// {"name": ..., "time": ...} to "analytics.jsonl" in the data folder, with
// the time in UTC (ISO 8601). A folder that cannot be written loses the lines
// with one warning; the game goes on.
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace platform {

class FileAnalytics : public Analytics {
 public:
  void logEvent(const std::string& name) override;
  // The events of this run, in order.
  const std::vector<std::string>& events() const { return events_; }
  static std::string fileName() { return "analytics.jsonl"; }

 private:
  std::vector<std::string> events_;
  bool warned_ = false;
};

}  // namespace platform
