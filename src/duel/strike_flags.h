#pragma once
// The strike request the duel shares with the level around it. The tap
// surface sets slap, a watched power-hit video sets powerHit; the player's
// fighter fires the strike on them and the landing blow clears the power hit.
// They are class-level flags of this base, which the level controller
// inherits: the level names them Velk_GameController::slap and ::powerHit,
// the duel StrikeFlags::slap and ::powerHit, and both are the same two flags.
namespace duel {

struct StrikeFlags {
  static inline bool powerHit = false;  // a power strike earned and not yet landed
  static inline bool slap = false;      // a strike requested and not yet fired
};

}  // namespace duel
