// The one duel file that sees the level controller's header (the build lets
// this file alone include it): only for its two strike flags.
#include "duel/strike_request.h"

#include "levelplay/velk_game_controller.h"

namespace duel {

bool& slapRequested() { return Velk_GameController::slap; }
bool& powerHitPending() { return Velk_GameController::powerHit; }

}  // namespace duel
