#pragma once
// The strike request the duel shares with the level controller. The tap
// surface sets slap, a watched power-hit video sets powerHit; the player's
// fighter fires the strike on them and the landing blow clears the power hit.
// Both are the level controller's class-level flags (Velk_GameController::slap
// and ::powerHit); this is the duel's only way to them, so the duel never
// needs the level controller's other parts.
namespace duel {

bool& slapRequested();    // Velk_GameController::slap: a strike requested and not yet fired
bool& powerHitPending();  // Velk_GameController::powerHit: a power hit earned and not yet landed

}  // namespace duel
