#pragma once
// --record FILE: writes down a run as it is played, in the window or
// headless: what it started from, then every input the engine receives with
// its frame, and at the end the frame it stopped on and its state line.
#include <fstream>
#include <string>

#include "app/replay_file.h"

namespace engine {
class Engine;
}

namespace app {

class StateSections;

// Finish (or drop) a recorder before its engine goes. Its final line is
// printed from the run's state sections.
class Recorder {
 public:
  explicit Recorder(const StateSections& state) : state_(state) {}
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder();

  // Opens the file and starts listening; false with a message.
  bool start(engine::Engine& engine, const std::string& path, const ReplayStart& start, std::string& error);
  // Writes the end and the final state line and stops; false when the file
  // could not be written.
  bool finish(engine::Engine& engine);
  bool recording() const { return engine_ != nullptr; }

 private:
  void stop();
  const StateSections& state_;
  engine::Engine* engine_ = nullptr;
  std::ofstream out_;
};

}  // namespace app
