#pragma once
// The loading screen's part shared by the player and level selections: the
// next scene loaded in the background behind the screen, and the bar that
// follows the load.
#include <memory>

#include "bridge/level_records.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace frontend {

// Waits 3 s of scaled time first when waitFirst is set (the screen is up and
// the bar at 0), then starts loading `scene` in the background into `handle`
// and waits until the engine switches to it. `handle` must outlive the
// sequence: it is a field of the component that runs it.
engine::Routine loadBehindScreen(engine::Engine& e, bool waitFirst, Scenes scene,
                                 std::shared_ptr<engine::SceneLoad>& handle);

// The bar shows the load's progress; 0.9 and more counts as loaded and shows full.
void showLoadProgress(const engine::SceneLoad* load, engine::Slider* bar);

}  // namespace frontend
