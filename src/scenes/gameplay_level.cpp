/*
 * The level frame's build step, which leaves both arguments untouched.
 */
#include "scenes/gameplay_refs.h"
#include "scenes/scene_builders.h"

namespace scenes {

void buildLevelFrame(engine::Engine& e, GamePlayRefs& refs) {
  (void)e;
  (void)refs;
}

}  // namespace scenes
