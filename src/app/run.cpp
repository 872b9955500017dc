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
// The one way in for callers that are handed nothing, such as the page's
// exported state function.
Run* current_ = nullptr;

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

Run::Run(const RunOptions& o)
    : contentError_(prepare(o)), engine_(std::make_unique<engine::Engine>()), previous_(current_) {
  engine::Engine& e = *engine_;
  engine::Random::seed(o.seed);
  // The phone and the player's settings belong to the run, so they come with its engine.
  e.device().setPlatform(o.platform);
  e.device().setSystemPrefersReducedMotion(o.systemPrefersReducedMotion);
  if (o.settings) GameSettings::load(e);
  if (o.scenes) scenes::registerAll(e);
  // After the content: the stand-in advert service takes its settings from it.
  if (o.services) platform::install(e, *o.services);
  wireSubsystems(state, driver);
  current_ = this;
}

Run::~Run() {
  autoplay.stop();
  if (current_ == this) {
    current_ = previous_;
  } else {
    // Runs that end out of order: the one made after this one now follows the one before it.
    for (Run* r = current_; r; r = r->previous_)
      if (r->previous_ == this) {
        r->previous_ = previous_;
        break;
      }
  }
  platform::uninstall(*engine_);
  engine_.reset();
  engine::StaticState::resetAll();
}

Run* Run::current() { return current_; }

const char* Run::stateLine() {
  stateLine_ = state.build(*engine_).dump();
  return stateLine_.c_str();
}

}  // namespace app
