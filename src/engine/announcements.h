#pragma once
// What happens in the game, said in words for those who cannot see it: "Your
// turn", "You slap Nosy Ned: 38, PERFECT", the button the keyboard is on.
// Components say a line; a presentation that can speak it (the browser
// page's live region, read by a screen reader) takes the lines newer than
// the last it took; tests and the state line read the recent ones.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {

struct Announcement {
  std::uint64_t serial = 0;  // counts from 1 in a run
  std::uint64_t frame = 0;
  std::string text;
};

class Announcements {
 public:
  static constexpr std::size_t kKept = 32;
  void say(std::string text, std::uint64_t frame);
  // The kept lines said after `serial`, oldest first.
  std::vector<Announcement> since(std::uint64_t serial) const;
  const std::deque<Announcement>& recent() const { return lines_; }
  std::uint64_t lastSerial() const { return serial_; }

 private:
  std::deque<Announcement> lines_;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
