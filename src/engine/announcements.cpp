#include "engine/announcements.h"

#include <utility>

namespace engine {

void Announcements::say(std::string text, std::uint64_t frame) {
  if (text.empty()) return;
  lines_.push_back({++serial_, frame, std::move(text)});
  while (lines_.size() > kKept) lines_.pop_front();
}

std::vector<Announcement> Announcements::since(std::uint64_t serial) const {
  std::vector<Announcement> out;
  for (const Announcement& a : lines_)
    if (a.serial > serial) out.push_back(a);
  return out;
}

}  // namespace engine
