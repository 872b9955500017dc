#pragma once
// On-screen controls of a scene that report to the play bridge.
#include "engine/component.h"

class VelkDemo : public engine::Component {
 public:
  void TaskComplete();
  void GameLoose(int index);
  void PauseTimer();
  void ResumeTimer();
  // Always switches the fighter on.
  void SwitchPlayer(int index);
};
