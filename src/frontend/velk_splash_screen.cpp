#include "frontend/velk_splash_screen.h"

#include "bridge/scene_start.h"
#include "engine/engine.h"

void Velk_SplashScreen::start() {
  // Normal speed, audio resumed and, the first time in this run, the
  // progress loaded, all before the wait begins.
  startSceneController(engine());
  startRoutine(StartGame());
}

void Velk_SplashScreen::InitializeGame() { InitializeGameOnce(engine()); }

engine::Routine Velk_SplashScreen::StartGame() {
  co_await engine::wait(WaitTime);
  engine().loadScene(sceneName(NextScene));
}
