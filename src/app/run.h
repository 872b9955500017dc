#pragma once
// One run of the game: the only place a fresh run is made. It puts the
// class-level state back to its start values, reads the preferences of its
// data folder, makes the run's engine (its random generator seeded, the
// phone and the player's settings applied), installs the platform's
// stand-ins, and wires the state line's sections, the driver's commands and
// the bot to it. It ends them in the opposite order, and leaves the
// class-level state at its start values again, so that the next run starts
// from nothing. The game, a balance duel and the tests each make one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay.h"
#include "app/driver.h"
#include "app/state.h"
#include "engine/device.h"
#include "engine/random.h"
#include "platform/platform.h"

namespace engine {
class Engine;
}

namespace app {

struct RunOptions {
  std::uint64_t seed = engine::Random::kDefaultSeed;
  std::string dataDir;  // made the data folder when given; else the folder set stays
  engine::Platform platform = engine::Platform::Android;
  bool systemPrefersReducedMotion = false;
  // The player's settings read from the preferences and put in effect.
  bool settings = false;
  // Every content file read and checked before anything is made of it
  // (contentError() says what broke); otherwise each loads on first use.
  bool content = false;
  // The game's scenes registered with the engine.
  bool scenes = false;
  // The platform's stand-ins with these advert settings; none: they come
  // with their defaults on first use.
  std::optional<platform::Settings> services;
};

class Run {
 public:
  explicit Run(const RunOptions& options = {});
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  engine::Engine& engine() const { return *engine_; }
  // Empty unless the options asked for the content and a file of it is broken.
  const std::string& contentError() const { return contentError_; }
  // The state line now.
  std::string stateLine() const;

 private:
  std::string contentError_;
  std::unique_ptr<engine::Engine> engine_;

 public:
  StateSections state;
  Driver driver{state};
  Autoplay autoplay;
};

}  // namespace app
