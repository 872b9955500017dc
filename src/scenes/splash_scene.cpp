#include "engine/engine.h"
#include "scenes/scene_builders.h"

namespace scenes {

// Placeholder until the boot screen arrives.
void buildSplashScreen(engine::Engine& e) { e.create("SplashScreen"); }

}  // namespace scenes
