#pragma once
#include <optional>
#include <string>

#include "engine/device.h"

namespace app {

// Everything the command line can set.
struct Options {
  bool headless = false;
  std::string dataDir;
  std::optional<unsigned long long> seed;
  std::string logFile;
  engine::Platform platform = engine::Platform::Android;
  std::string scene = "SplashScreen";
  std::string contentDir;
  std::string script;  // a file, or "-" for standard input
  bool autoplay = false;
  // Adverts of the stand-in SDK: share of requests filled, seconds a load takes.
  std::optional<double> adsFill;
  std::optional<double> adsLatency;
  // Window: write the last frame as a PNG after `frames` frames.
  std::string screenshot;
  int frames = 0;
  int width = 540;
  int height = 960;
  // Write every input of the run down (record), or play such a file back (replay).
  std::string record;
  std::string replay;
};

// Parses argv. Returns the exit status to stop with (0 after --help, 2 for a
// usage error), or nothing to go on.
std::optional<int> parseOptions(int argc, char** argv, Options& out);

}  // namespace app
