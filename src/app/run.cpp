#include "app/run.h"

#include "app/wiring.h"
#include "engine/engine.h"

namespace app {
namespace {
// The one way in for callers that are handed nothing, such as the page's
// exported state function.
Run* current_ = nullptr;
}  // namespace

Run::Run(engine::Engine& engine) : engine_(engine), previous_(current_) {
  wireSubsystems(state, driver);
  current_ = this;
}

Run::~Run() {
  autoplay.stop();
  if (current_ == this) {
    current_ = previous_;
    return;
  }
  // Runs that end out of order: the one made after this one now follows the one before it.
  for (Run* r = current_; r; r = r->previous_)
    if (r->previous_ == this) {
      r->previous_ = previous_;
      return;
    }
}

Run* Run::current() { return current_; }

const char* Run::stateLine() {
  stateLine_ = state.build(engine_).dump();
  return stateLine_.c_str();
}

}  // namespace app
