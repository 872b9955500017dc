#include "app/game.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/autoplay.h"
#include "app/driver.h"
#include "app/wiring.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "platform/platform.h"
#include "scenes/scenes.h"
#ifdef SLAPDUEL_HAS_BACKEND
#include "backend/window.h"
#endif

namespace app {

int runGame(const Options& o, std::istream& scriptIn, std::ostream& out, std::ostream& err) {
  if (!o.logFile.empty() && !engine::Log::openFile(o.logFile)) {
    err << "cannot open the log file " << o.logFile << "\n";
    return 2;
  }
  if (!o.dataDir.empty()) engine::Paths::setDataDir(o.dataDir);
  if (!o.contentDir.empty()) engine::Paths::setContentDir(o.contentDir);
  engine::Device::setPlatform(o.platform);
  if (o.seed) engine::Random::seed(*o.seed);

  std::string contentError;
  if (!scenes::loadContent(contentError)) {
    engine::Log::error(contentError);  // the console sink shows it too
    return 2;
  }

  engine::Engine eng;
  wireSubsystems();
  scenes::registerAll(eng);
  if (!eng.hasScene(o.scene)) {
    err << "unknown scene: " << o.scene << "\n";
    return 2;
  }
  platform::install(eng, {o.headless, o.adsFill, o.adsLatency});
  eng.loadScene(o.scene);

  bool windowed = false;
#ifdef SLAPDUEL_HAS_BACKEND
  if (!o.headless) {
    std::string why;
    if (!backend::open(eng, {o.width, o.height, o.screenshot, o.frames}, why)) {
      err << "No display available (" << why << "): run with --headless --script - to play by typed commands, "
          << "or set SDL_VIDEODRIVER=offscreen with --screenshot FILE --frames N for a picture.\n";
      platform::uninstall();
      return 1;
    }
    windowed = true;
    Driver::setStepper(backend::stepFrame);
  }
#endif

  if (o.autoplay) startAutoplay(eng);

  int status = 0;
  if (!o.script.empty()) {
    std::ifstream file;
    std::istream* in = &scriptIn;
    if (o.script != "-") {
      // A folder opens like a file and reads as nothing: say so instead.
      std::error_code ec;
      const bool folder = std::filesystem::is_directory(o.script, ec);
      if (!folder) file.open(o.script);
      if (folder || !file) {
        err << "cannot read the script " << o.script << (folder ? ": it is a folder" : "") << "\n";
        status = 2;
      }
      in = &file;
    }
    if (status == 0) status = Driver::run(eng, *in, out, err);
#ifdef SLAPDUEL_HAS_BACKEND
    // In a window, --frames N draws that many more frames after the script.
    for (int i = 0; windowed && status == 0 && i < o.frames && !eng.quitRequested(); ++i) backend::stepFrame(eng);
    if (windowed && status == 0 && !o.screenshot.empty() && !backend::saveScreenshot(o.screenshot)) status = 1;
#endif
  } else if (windowed) {
#ifdef SLAPDUEL_HAS_BACKEND
    status = backend::run(eng);
#endif
  } else {
    // Headless with nothing to do: run the requested frames (or a second, or
    // five minutes of play for the bot) and stop.
    eng.runFrames(o.frames > 0 ? o.frames : (o.autoplay ? 5 * 60 * 60 : 60));
  }
  if (o.autoplay) {
    out << autoplaySummary() << "\n";
    stopAutoplay(eng);
  }
#ifdef SLAPDUEL_HAS_BACKEND
  if (windowed) backend::close();
#endif
  Driver::setStepper(nullptr);
  platform::uninstall();
  engine::Log::closeFile();
  return status;
}

}  // namespace app
