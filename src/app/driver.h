#pragma once
// The line-based driver of --script: one command per line.
//   wait SECONDS | frames N | click NAME | key escape|space | state | quit
// Subsystems may add commands of their own (addCommand).
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

enum class DriverResult { Continue, Quit, Failed };

class StateSections;

// One run's driver: its `state` line prints that run's sections, and the
// commands added to it are that run's.
class Driver {
 public:
  explicit Driver(const StateSections& state) : state_(state) {}

  // A command gets its words after the name and the two streams: what it
  // reports goes to out, and its message for bad input to err, as the built-in
  // commands' do, with Failed as its answer.
  using Command = std::function<DriverResult(engine::Engine&, const std::vector<std::string>& args, std::ostream& out,
                                             std::ostream& err)>;
  void addCommand(const std::string& name, Command command);

  // Runs every line; the exit status: 0 (quit or end of input), 3 (a failed command).
  int run(engine::Engine& engine, std::istream& in, std::ostream& out, std::ostream& err) const;
  // One line; for tests.
  DriverResult runLine(engine::Engine& engine, const std::string& line, std::ostream& out, std::ostream& err) const;

 private:
  const StateSections& state_;
  std::map<std::string, Command> commands_;
};

}  // namespace app
