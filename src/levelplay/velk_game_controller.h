#pragma once
// The gameplay scene's level controller, on the object tagged
// "GameController": it sets the level up from the level records (fighter,
// environment, tasks, countdown, cameras), settles the level's outcome when
// the play bridge reports, carries the end dialogs' navigation, and runs the
// duel screen's extras: the health and power boosts, the audience's bet and
// the rewarded videos that pay coins or earn a power hit. The duel shares its
// class-level flags slap and powerHit.
#include <cstdint>
#include <string>
#include <vector>

#include "bridge/level_records.h"
#include "bridge/level_reports.h"
#include "duel/strike_flags.h"
#include "engine/engine.h"
#include "platform/services.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class playerController;

class Velk_GameController : public engine::Component, public LevelReports, public duel::StrikeFlags {
 public:
  // ---- configured in the scene
  Scenes PreviousScene = Scenes::MainMenu;  // loaded by MainMenu()
  Scenes NextScene = Scenes::GamePlay;      // loaded by NextLevel()
  std::vector<Player_Attributes> Players;
  Game_Dialogues Game_Elements;
  SFX_Objects SFX_Elements;
  std::int32_t PlayableLevels = 6;  // number of the final level
  std::vector<Level_Data> Levels;   // level n is entry n - 1
  bool ReasonBased = false;
  std::vector<GameOver> States;  // loss reasons by index
  float GameWinDelay = 0;
  float GameLooseDelay = 0;
  std::int32_t SequenceID = 0;  // kept with the scene; nothing reads it

  // The duel screen's boosts, audience display and offers.
  engine::Text* healthPriceText = nullptr;
  engine::Text* healthPriceText1 = nullptr;
  engine::Text* powerPriceText = nullptr;
  engine::Text* powerPriceText1 = nullptr;
  engine::Text* plusHealthText = nullptr;
  engine::Text* plusPowerText = nullptr;
  engine::Text* chanceWinText = nullptr;
  engine::Text* EnemyChanceText = nullptr;
  engine::Text* TotalCoinsText = nullptr;
  engine::Image* chanceWinImage = nullptr;
  engine::GameObject* CongratePannel = nullptr;
  engine::Image* healthCoinsImage = nullptr;
  engine::Image* powerCoinsImage = nullptr;
  std::string CoinsSprite;
  std::string WatchadsSprite;
  // Each tile's own decoration, what a press gives: "+25" by a heart (or
  // "+15" by a bolt), or the coins a video pays by a coin while the tile
  // offers the video instead.
  engine::Text* healthGainText = nullptr;
  engine::Image* healthGainImage = nullptr;
  engine::Text* powerGainText = nullptr;
  engine::Image* powerGainImage = nullptr;
  std::string HealthSprite;
  std::string PowerSprite;
  static constexpr int kVideoCoins = 250;  // what a watched coin video pays

  // ---- class-level state, kept across scene loads (and slap and powerHit, inherited)
  static inline std::string BetSelectOption;
  static inline bool rewardscoins = false;    // a coin-paying rewarded video is pending
  static inline bool powerHitReward = false;  // a power-strike rewarded video is pending

  engine::GameObject* touchPannel = nullptr;  // the tap surface
  bool TimerPaused = false;                   // the countdown skips its ticks while set
  void setTimerPaused(bool paused) override { TimerPaused = paused; }
  engine::GameObject* gamePannel = nullptr;  // the duel screen's main panel
  engine::Button* powerGetButton = nullptr;
  engine::Button* heathGetButton = nullptr;
  engine::GameObject* NextButton = nullptr;
  engine::GameObject* ReSetButton = nullptr;
  engine::GameObject* failGetRewardButton = nullptr;
  engine::GameObject* succesGetRewardButton = nullptr;
  engine::GameObject* MainCamera = nullptr;
  engine::GameObject* StartCamera = nullptr;
  std::int32_t StartLevel = 1;   // the bridge's CurrentLevel at set-up
  std::int32_t StartPlayer = 1;  // the bridge's CurrentPlayer at set-up
  std::int32_t ObjectivesLeft = 0;
  float LevelTime = 0;  // seconds left in the level
  engine::Text* betingText = nullptr;
  // Labels of the completion and final dialogs that show the coins a fast
  // win earned; shown only when it earned some.
  engine::Text* LevelCompleteBonusText = nullptr;
  engine::Text* FinalCompleteBonusText = nullptr;

  // ---- engine hooks
  void awake() override;
  void start() override;  // the level set-up
  void onEnable() override;
  void onDisable() override;

  // ---- set-up
  void InitializeGame();  // loads the progress once a run (InitializeGameOnce)
  void InitializeLevel();
  void InitializeAudio(engine::GameObject* obj, const std::string& name);
  void SpawnPlayers();
  void SetPlayerPosition(engine::GameObject* Player, engine::GameObject* Position);
  void SwitchPlayer(int PlayerIndex, bool isActive) override;
  void DeactivatePlayer(int PlayerIndex, bool isActive);
  void SwitchControls();
  void ActivatePlayer(int PlayerIndex);
  void ActivateLevel();
  void ActivateFinishPoint();
  void ShowInstruction();

  // ---- countdown, outcome and rewards
  void GameTimer();
  void OnLevelCheck(int reasonIndex) override;
  void SetGameOverReason(int reasonIndex);
  void DisableAudio();
  engine::Routine OnLevelStatus();
  void GiveRewards();
  void CalculateRewardAmount(int index);
  // Pays and saves the coins of the time brackets that apply now, once a
  // level: from GiveRewards, or as the app leaves after the knock-out that
  // will complete the level (the countdown stands still from the knock-out).
  void payTimeBonus();
  void UpdateLevel();  // unlockNextLevel(), saved when it unlocked
  // The level's part of a win, kept in the record and not saved yet (the
  // duel's payout saves both at once): on the last level the next button
  // gives way to the reset button; otherwise the saved level advances past
  // the level played, once. True when the record changed.
  bool unlockNextLevel();
  // The level whose rate a won duel pays: the level played, or the next one
  // when this win unlocked it.
  int levelPaidForWin() const;
  void ResetLevels();
  void ShowAds(int id);
  void PauseGame();
  void ResumeGame();
  // Leaving the app mid-fight holds the fight under the pause menu.
  void onApplicationPause(bool paused) override;
  // Stops a fight in progress where it stands under the pause menu (no
  // advert); a level that is over, paused or leaving is left as it is.
  void holdUnderPauseMenu();
  void RetryLevel();
  void NextLevel();
  void MainMenu();

  // ---- duel screen: boosts, the audience's bet, rewarded help
  void UpdatePriceAndText();
  void GetHealth();
  void GetPower();
  engine::Routine waitHealth();
  engine::Routine waitPower();
  void updateAudienceDecission();
  engine::Routine waitBet();
  engine::Routine startWaitBet();  // nothing starts it; a scene may, to open the duel screen 2 s later
  void SlapHit();
  void PowerHit();
  void GetReward();
  void watchAdds();
  void OnRewardedVideoLoaded(const std::string& adUnitId);
  void OnRewardedVideoFailed(const std::string& adUnitId, const std::string& error);
  void OnRewardedVideoShown(const std::string& adUnitId);
  void ShowRateUs();

  // ---- read-only views of the controller's own state (state line, tests)
  int currentLevelNumber() const { return currentLevel; }
  int currentPlayerValue() const { return currentPlayer; }
  int finishCount() const { return FinishCount; }
  bool timerEnabled() const { return isTimerEnabled; }
  const std::string& timerText() const { return time; }
  int lastReward() const { return reward; }
  float timePercent() const { return TimePerct; }
  std::int64_t timeBonusCoins() const { return timeBonus_; }
  engine::GameObject* playerMain() const { return PlayerMain; }
  engine::GameObject* fxAudioSource() const { return FX_AudioSource; }
  playerController* playerFighter() const { return p_Controller; }
  // Whether the set-up ran to its end (false when the level number was not configured).
  bool levelReady() const { return levelReady_; }

  // The index of the fighter SpawnPlayers places: the one chosen on a
  // selection screen (sessionStatus 1, playerNumber from 1), else the level's
  // primary; -1 when that names no fighter of the `fighters` configured.
  static int fighterToPlace(int sessionStatus, int playerNumber, int primaryIndex, int fighters);

  // "mm:ss" as the countdown shows it: each part at least two digits, a
  // negative part with its sign before the digits ("00:-01").
  static std::string formatTime(int minutes, int seconds);

 private:
  // The record of the level being played, or null when currentLevel names none.
  const Level_Data* currentLevelData() const;
  bool levelNumberConfigured(int level) const;
  // Writes the error line and goes back to the main menu.
  void rejectLevel(int level, const char* which);
  void playOnFx(const std::string& clip);
  // The share of the level's time still left, in percent, and whether a
  // bracket applies to it (its bounds are whole percents, the share truncated).
  float timeLeftPercent() const;
  bool bracketApplies(const Reward_Data& bracket) const;
  // Coins short of a boost: the rewarded video that pays coins instead, when one is ready.
  void offerCoinsVideo();
  static void setControls(engine::ControlGroup* group, bool on);

  engine::GameObject* PlayerMain = nullptr;
  engine::GameObject* AudioSource_Parent = nullptr;
  engine::GameObject* FX_AudioSource = nullptr;
  playerController* p_Controller = nullptr;
  std::int32_t minutes = 0;
  std::int32_t seconds = 0;
  std::string time;
  std::int32_t currentLevel = 0;
  std::int32_t currentPlayer = 0;
  std::int32_t FinishCount = 0;
  bool isTimerEnabled = false;
  std::int32_t Rewardamount = 0;  // kept with the scene; nothing reads it
  std::int32_t reward = 0;
  float TimePerct = 0;

  bool levelReady_ = false;
  std::int64_t timeBonus_ = 0;  // coins the time brackets paid at completion (several may apply)
  bool unlockedNext_ = false;   // unlockNextLevel advanced the saved level in this scene
  bool timeBonusPaid_ = false;
  platform::AdSubscriptions adSubscriptions_;
};
