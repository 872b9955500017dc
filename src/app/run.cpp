#include "app/run.h"

#include "app/wiring.h"
#include "engine/engine.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/static_state.h"
#include "frontend/game_settings.h"
#include "scenes/scenes.h"

namespace app {
namespace {
// The parts of a run that come before its engine: nothing of an earlier run
// is left, and the folder and the content it reads are in place.
std::string prepare(const RunOptions& o) {
  engine::StaticState::resetAll();
  if (!o.dataDir.empty()) engine::Paths::setDataDir(o.dataDir);
  engine::Prefs::reload();
  std::string error;
  if (o.content) (void)scenes::loadContent(error);
  return error;
}
}  // namespace

Run::Run(const RunOptions& o) : contentError_(prepare(o)), engine_(std::make_unique<engine::Engine>()) {
  engine::Engine& e = *engine_;
  e.random().seed(o.seed);
  // The phone and the player's settings belong to the run, so they come with its engine.
  e.device().setPlatform(o.platform);
  e.device().setSystemPrefersReducedMotion(o.systemPrefersReducedMotion);
  if (o.settings) GameSettings::load(e);
  if (o.scenes) scenes::registerAll(e);
  // After the content: the stand-in advert service takes its settings from it.
  if (o.services) platform::install(e, *o.services);
  wireSubsystems(state, driver);
}

Run::~Run() {
  autoplay.stop();
  platform::uninstall(*engine_);
  engine_.reset();
  engine::StaticState::resetAll();
}

std::string Run::stateLine() const { return state.build(*engine_).dump(); }

}  // namespace app
