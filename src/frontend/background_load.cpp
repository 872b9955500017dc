#include "frontend/background_load.h"

namespace frontend {

engine::Routine loadBehindScreen(engine::Engine& e, bool waitFirst, Scenes scene,
                                 std::shared_ptr<engine::SceneLoad>& handle) {
  if (waitFirst) co_await engine::wait(3.0);
  handle = e.loadSceneAsync(sceneName(scene));
  // An unknown scene has been logged by the engine and never completes.
  if (!e.hasScene(handle->scene)) co_return;
  while (!handle->done) co_await engine::nextFrame();
}

void showLoadProgress(const engine::SceneLoad* load, engine::Slider* bar) {
  if (!load || !bar) return;
  bar->setValue(load->progress);
  if (load->progress >= 0.9f) bar->setValue(1.0f);
}

}  // namespace frontend
