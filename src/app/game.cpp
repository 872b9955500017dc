#include "app/game.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/recorder.h"
#include "app/replay_player.h"
#include "app/replay_setup.h"
#include "app/run.h"
#include "app/run_identity.h"
#include "backend/backend.h"
#include "backend/reduced_motion.h"
#include "engine/data_lock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "persistence/save_load.h"
#include "platform/analytics_file.h"
#include "platform/platform.h"
#include "scenes/scenes.h"

namespace app {
namespace {
// Log lines appended to the save or the preferences would break them.
bool logWouldOverwriteData(const std::string& logFile) {
  for (const std::string& name : {Velk_SaveLoad::fileName(), engine::Prefs::fileName(),
                                  platform::FileAnalytics::fileName(), engine::DataLock::fileName()})
    if (engine::Paths::sameFile(logFile, engine::Paths::dataFile(name))) return true;
  return false;
}
}  // namespace

int runGame(const Options& given, std::istream& scriptIn, std::ostream& out, std::ostream& err) {
  // A replay starts from what its recording names; a damaged one is said so
  // and the game runs as if none had been asked for.
  Options o = given;
  Replay replay;
  TempFolder replayFolder;
  int badReplay = 0;
  if (!o.replay.empty()) {
    std::string why;
    if (!prepareReplay(o, replay, replayFolder, why)) {
      err << "cannot play the replay " << o.replay << ": " << why << "\n";
      o = given;
      o.replay.clear();
      badReplay = 2;
    }
  }
  // Fixed as a full path at the start, so that every path the log names is
  // whole and nothing that happens later can move the folder.
  engine::Paths::setDataDir(o.dataDir.empty() ? engine::Paths::dataDir() : o.dataDir);
  if (!o.logFile.empty() && logWouldOverwriteData(o.logFile)) {
    err << "the log file " << o.logFile << " is one of the game's data files; choose another\n";
    return 2;
  }
  if (!o.logFile.empty() && !engine::Log::openFile(o.logFile)) {
    err << "cannot open the log file " << o.logFile << "\n";
    return 2;
  }
  if (!o.contentDir.empty()) engine::Paths::setContentDir(o.contentDir);
  const ReplayStart recorded = o.record.empty() ? ReplayStart{} : recordingStart(o);
  if (!o.replay.empty()) err << replayMismatch(replay.start, buildId(), contentDigest(engine::Paths::contentDir()));

  RunOptions made;
  made.seed = o.seed.value_or(engine::Random::kDefaultSeed);
  made.platform = o.platform;
  made.systemPrefersReducedMotion = !o.headless && backend::systemPrefersReducedMotion();
  made.settings = true;
  made.content = true;
  made.scenes = true;
  made.services = platform::Settings{o.headless, o.adsFill, o.adsLatency};
  // The log file closes after the run has ended, so that it hears the whole run.
  const struct LogFileClosed {
    ~LogFileClosed() { engine::Log::closeFile(); }
  } logFileClosed;
  Run run(made);
  if (!run.contentError().empty()) {
    engine::Log::error(run.contentError());  // the console sink shows it too
    return 2;
  }
  engine::Engine& eng = run.engine();
  eng.screen.setSize(o.width, o.height);  // the window sets its own once open
  if (!eng.hasScene(o.scene)) {
    err << "unknown scene: " << o.scene << "\n";
    return 2;
  }
  Recorder recorder(run.state);
  if (!o.record.empty()) {
    std::string why;
    if (!recorder.start(eng, o.record, recorded, why)) {
      err << why << "\n";
      return 2;
    }
  }
  eng.loadScene(o.scene);

  // Headless with nothing to do runs a second (or five minutes of play for
  // the bot) and stops; a window plays until it is closed.
  backend::BackendOptions shownAs{o.width, o.height, o.screenshot, o.frames, [&run] { return run.stateLine(); }};
  if (o.headless && shownAs.frames == 0) shownAs.frames = o.autoplay ? 5 * 60 * 60 : 60;
  const std::unique_ptr<backend::Backend> shown = o.headless ? backend::makeHeadless() : backend::makeWindowed();
  if (std::string why; !shown->open(eng, shownAs, why)) {
    err << "No display available (" << why << "): run with --headless --script - to play by typed commands, "
        << "or set SDL_VIDEODRIVER=offscreen with --screenshot FILE --frames N for a picture.\n";
    return 1;
  }

  if (o.autoplay) run.autoplay.start(eng);

  int status = 0;
  if (!o.replay.empty()) {
    status = playReplay(eng, run.state, replay, {!o.headless}, out, err);
  } else if (!o.script.empty()) {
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
    if (status == 0) status = run.driver.run(eng, *in, out, err);
    // In a window, --frames N draws that many more frames after the script.
    if (status == 0) status = shown->finish(eng);
  } else {
    status = shown->run(eng);
  }
  if (o.autoplay) {
    out << run.autoplay.summary() << "\n";
    run.autoplay.stop();
  }
  if (!recorder.finish(eng)) {
    err << "cannot write the recording " << o.record << "\n";
    if (status == 0) status = 2;
  }
  // However the game ends (the window closed, a quit control, the script's
  // end), it leaves as it leaves for the background: what is pending is saved.
  eng.setApplicationPaused(true);
  shown->close();
  return status ? status : badReplay;
}

}  // namespace app
