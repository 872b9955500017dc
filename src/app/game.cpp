#include "app/game.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "app/autoplay.h"
#include "app/driver.h"
#include "app/wiring.h"
#include "backend/backend.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "platform/platform.h"
#include "scenes/scenes.h"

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

  // Headless with nothing to do runs a second (or five minutes of play for
  // the bot) and stops; a window plays until it is closed.
  backend::BackendOptions shownAs{o.width, o.height, o.screenshot, o.frames};
  if (o.headless && shownAs.frames == 0) shownAs.frames = o.autoplay ? 5 * 60 * 60 : 60;
  const std::unique_ptr<backend::Backend> shown = o.headless ? backend::makeHeadless() : backend::makeWindowed();
  if (std::string why; !shown->open(eng, shownAs, why)) {
    err << "No display available (" << why << "): run with --headless --script - to play by typed commands, "
        << "or set SDL_VIDEODRIVER=offscreen with --screenshot FILE --frames N for a picture.\n";
    platform::uninstall();
    return 1;
  }

  if (o.autoplay) startAutoplay(eng);

  int status = 0;
  if (!o.script.empty()) {
    std::ifstream file;
    std::istream* in = &scriptIn;
    if (o.script != "-") {
      file.open(o.script);
      if (!file) {
        err << "cannot read the script " << o.script << "\n";
        status = 2;
      }
      in = &file;
    }
    if (status == 0) status = Driver::run(eng, *in, out, err);
    // In a window, --frames N draws that many more frames after the script.
    if (status == 0) status = shown->finish(eng);
  } else {
    status = shown->run(eng);
  }
  if (o.autoplay) {
    out << autoplaySummary() << "\n";
    stopAutoplay(eng);
  }
  shown->close();
  platform::uninstall();
  engine::Log::closeFile();
  return status;
}

}  // namespace app
