#pragma once
// The gameplay scene's level controller: level set-up, countdown, outcome,
// rewards and the end-dialog navigation. The duel reads and writes its
// class-level flags (slap, powerHit).
#include "engine/engine.h"

class Velk_GameController : public engine::Component {
 public:
  // Duel state shared with the duel's classes for the whole run.
  static inline bool slap = false;
  static inline bool powerHit = false;

  engine::GameObject* touchPannel = nullptr;
  bool TimerPaused = false;

  // The tap surface's handler: requests the player's strike.
  void SlapHit();
  void OnLevelCheck(int LevelStatus);
  void SwitchPlayer(int PlayerID, bool status);
};
