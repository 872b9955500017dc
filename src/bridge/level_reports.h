#pragma once
// What the play bridge hands on to the level controller of the loaded scene.
// The level controller implements it, so the bridge, which every game folder
// uses, stands below the level it reports to.
class LevelReports {
 public:
  virtual void OnLevelCheck(int reasonIndex) = 0;
  virtual void SwitchPlayer(int PlayerIndex, bool isActive) = 0;
  // The level's countdown skips its ticks while paused.
  virtual void setTimerPaused(bool paused) = 0;

 protected:
  ~LevelReports() = default;
};
