#include "scenes/gameplay/gameplay_refs.h"
#include "scenes/scene_builders.h"

namespace scenes {

// The duel stage first (fighters, cameras, duel screen), then the level
// frame around it (level controller, environments, dialogs), then the stars
// on its win cards.
void buildGamePlay(engine::Engine& e) {
  GamePlayRefs refs;
  buildDuelStage(e, refs);
  buildLevelFrame(e, refs);
  buildLevelStars(e, refs);
}

}  // namespace scenes
