#pragma once
// The line-based driver of --script: one command per line.
//   wait SECONDS | frames N | click NAME | key escape|space | state | quit
// Subsystems may add commands of their own (addCommand).
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine { class Engine; }

namespace app {

enum class DriverResult { Continue, Quit, Failed };

class Driver {
 public:
  // A command gets its words after the name; it prints its own message and
  // answers Failed for bad input.
  using Command = std::function<DriverResult(engine::Engine&, const std::vector<std::string>& args, std::ostream& out)>;
  static void addCommand(const std::string& name, Command command);

  // Runs every line; the exit status: 0 (quit or end of input), 3 (a failed command).
  static int run(engine::Engine& engine, std::istream& in, std::ostream& out, std::ostream& err);
  // One line; for tests.
  static DriverResult runLine(engine::Engine& engine, const std::string& line, std::ostream& out, std::ostream& err);
};

}  // namespace app
