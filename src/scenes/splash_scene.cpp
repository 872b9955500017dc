#include "engine/engine.h"
#include "frontend/splash_boot.h"
#include "scenes/consent_gate.h"
#include "scenes/scene_builders.h"

namespace scenes {

// The first scene of a run: its controller loads the progress.
void buildSplashScreen(engine::Engine& e) {
  engine::GameObject& root = e.create("SplashScreen");
  root.addComponent<SplashBoot>();

  // Overlays shown over the splash (the advertising consent gate) are added here.
  addConsentGate(e);
}

}  // namespace scenes
