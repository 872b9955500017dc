#pragma once
// A recorded run as it is kept on disk: what the run started from (build,
// content, seed, options, the data folder's files) and every input with its
// frame, then the frame it ended on and its final state line. One line per
// item, so that a recording can be read and compared by eye:
//
//   slapduel replay 1
//   build 1a2b3c4d5e6f Release GNU 12.2.0
//   content <SHA-256 of the content files>
//   seed 24301
//   platform android
//   scene SplashScreen
//   window 540 960
//   ads-fill 0.5                      (only when set on the command line)
//   file SavedGame.json <hex bytes>   (each file of the data folder)
//   inputs
//   61 start press 17 AcceptConsent   (frame, start of that frame or before it, input)
//   90 before key space
//   90 before shortcut space
//   120 start pause 1
//   121 dt 0.01712                    (a frame whose length was not 1/60 s)
//   end 4210
//   final {"scene": ...}
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/input_tape.h"

namespace app {

struct ReplayStart {
  std::string build;
  std::string content;  // digest of the content files
  std::uint64_t seed = 0;
  engine::Platform platform = engine::Platform::Android;
  std::string scene = "SplashScreen";
  int width = 540;
  int height = 960;
  std::optional<double> adsFill;
  std::optional<double> adsLatency;
  std::map<std::string, std::string> files;  // data folder file name -> bytes
};

struct Replay {
  ReplayStart start;
  std::vector<engine::InputEvent> inputs;        // in the order they came
  std::map<std::uint64_t, double> frameSeconds;  // frames not of 1/60 s
  std::uint64_t endFrame = 0;
  std::string finalState;  // the state line when the run ended
};

// Writing, piece by piece as the run goes.
void writeReplayStart(std::ostream& out, const ReplayStart& start);
void writeReplayInput(std::ostream& out, const engine::InputEvent& event);
void writeReplayFrameSeconds(std::ostream& out, std::uint64_t frame, double seconds);
void writeReplayEnd(std::ostream& out, std::uint64_t endFrame, const std::string& finalState);

// Reads a whole recording; false with a message naming the line for a file
// that is not one, is damaged or was cut short.
bool readReplay(std::istream& in, Replay& out, std::string& error);

}  // namespace app
