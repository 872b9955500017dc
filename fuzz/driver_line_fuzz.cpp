// The driver's line parser, and each command it accepts carried out on the
// running game (menus and duels of the real scenes): any script line is a
// command or a short message, never a crash. Runs of many frames are only
// parsed, so that one input stays quick.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/driver_line.h"
#include "app/run.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "scratch_folder.h"

namespace {

// Lives to the very end: freed by the exit handlers, it would outlive the
// class-level lists its objects leave on the way out.
app::Run* run = nullptr;
engine::Engine* game = nullptr;

// A fresh run of the whole game, as the app starts it headless.
void startGame() {
  delete run;
  app::RunOptions o;
  o.content = true;
  o.scenes = true;
  o.services = platform::Settings{};
  run = new app::Run(o);
  if (!run->contentError().empty()) std::abort();
  game = &run->engine();
  game->loadScene("SplashScreen");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::useScratchAsDataFolder();
  startGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  int n = 0;
  for (std::string line; std::getline(lines, line) && n < 8; ++n) {
    const app::DriverLine parsed = app::parseDriverLine(line);
    if (parsed.kind == app::DriverLine::Kind::Bad && (parsed.error.empty() || parsed.error.size() > 200)) std::abort();
    if (parsed.kind == app::DriverLine::Kind::Frames && parsed.frames > 4) continue;
    std::ostringstream out, err;
    const app::DriverResult r = run->driver.runLine(*game, line, out, err);
    // A failed command says why (the driver's own commands on the error
    // stream, commands added by subsystems on the output), in a short line.
    const std::string said = err.str() + out.str();
    if (r == app::DriverResult::Failed && (said.empty() || err.str().size() > 300)) std::abort();
  }
  if (game->quitRequested()) startGame();
  return 0;
}
