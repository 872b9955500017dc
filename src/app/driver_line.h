#pragma once
// One line of a driver script, read into what it asks for, before anything
// runs: a number the game cannot carry out (a wait of 1e300 seconds, 2.5
// frames) is refused here with a message, never rounded or clamped.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// The longest run one command may ask for: a day of game time. Longer runs
// are written as several commands.
inline constexpr double kMaxWaitSeconds = 24 * 60 * 60;
inline constexpr std::uint64_t kMaxFrames = 24 * 60 * 60 * 60;

struct DriverLine {
  enum class Kind { Empty, Frames, Click, Key, State, Quit, Other, Bad };
  Kind kind = Kind::Empty;
  std::uint64_t frames = 0;        // Frames: wait and frames both become frames of 1/60 s
  std::string name;                // Click: the object's name; Key: "escape" or "space"
  std::vector<std::string> words;  // Other: the command and its words
  std::string error;               // Bad: what to tell the user
};

DriverLine parseDriverLine(const std::string& line);

// A piece of input to echo in a message: at most `limit` characters, and
// control characters shown as '?', so that a garbled line cannot flood or
// garble the terminal.
std::string shownInMessage(const std::string& text, std::size_t limit = 40);
// The same in double quotes.
std::string quotedInMessage(const std::string& text);

}  // namespace app
