#pragma once
// The referee of the slap duel: runs the power meter the player stops with a
// tap, hands the turn back and forth between the fighters on fixed timers,
// turns the camera and switches the hit volumes to the side whose turn it is,
// and stops the exchange once a fighter is knocked out.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/engine.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class Slider;
class Text;
}  // namespace engine
class AiFight;
class playerController;

class GameController : public engine::Component {
 public:
  // ---- set in the scene
  std::string playerName;
  std::string enemyName;
  engine::Text* plaeyrNameText = nullptr;
  engine::Text* enemyNameText = nullptr;
  engine::Text* enemyNameText2 = nullptr;
  engine::Image* playerImage = nullptr;
  engine::Image* enemyImage = nullptr;
  std::string playerImageSprite;
  std::string enemyImagepSprite;
  engine::Slider* slider = nullptr;  // the power meter, 0..1
  engine::Text* powerText = nullptr;
  engine::GameObject* ControlImage = nullptr;  // the player's control overlay
  std::int32_t TotalPower = 0;                 // full strength of the player's strike

  // Damage of the player's next or current strike; lives for the whole run.
  static inline std::int32_t power = 0;

  engine::Animator* CameraAnimator = nullptr;  // triggers "Player" and "Enemy"
  AiFight* aiFight = nullptr;
  playerController* p_controller = nullptr;
  engine::Text* coinsText = nullptr;
  engine::GameObject* touchPannel = nullptr;
  engine::GameObject* powerHitButton = nullptr;
  engine::GameObject* failPannel = nullptr;
  engine::Text* totalCoinsTextFail = nullptr;
  engine::Text* rewardCoinsTextFail = nullptr;
  engine::GameObject* GetRewardFail = nullptr;
  engine::GameObject* completePannel = nullptr;
  engine::Text* totalCoinsText = nullptr;
  engine::Text* rewardCoinsText = nullptr;
  engine::GameObject* GetRewardComplete = nullptr;
  engine::AudioSource* audioSource = nullptr;
  std::string cheeringSound;
  engine::GameObject* nextButton = nullptr;
  engine::GameObject* retryButton = nullptr;
  // The level being played (the opponent's strength and the payouts follow
  // it); the scene sets it from the level it sets up.
  std::int32_t playedLevel = 1;
  // Called on a won duel before the payout: the scene hands in the level's
  // part of the win, which unlocks the next level in the record (the payout's
  // save keeps both), and answers the level whose rate the win pays (the next
  // one when it unlocked it).
  std::function<int()> levelWon;

  // The player has found an upgrade too dear during this duel (permits the power-hit offer).
  static inline bool checkPowerHit = false;
  // Strikes the player has made in this duel.
  static inline std::int32_t gameStart = 0;

  // ---- engine hooks
  void start() override;
  void update() override;  // the power-hit offer and the end panels' coin labels
  void fixedUpdate() override { powerBarMove(); }
  // Leaving the app after a knock-out settles the duel at once (duel_end.cpp).
  void onApplicationPause(bool paused) override;

  // ---- operations
  void powerBarMove();
  void GameSwtichEnemy();   // the player's turn ends, 4 s after the strike
  void GameSwtichPlayer();  // the opponent's turn ends, 3 s after its strike began
  void updateCoinText();

  // Meter direction, for the state line and tests: true while rising.
  bool meterRising() const { return sliderCheck; }
  // The opponent has the turn and has not struck yet (the 3 s before its strike).
  bool opponentWindingUp() const { return windingUp; }

 private:
  engine::Routine waitEnemy();
  engine::Routine waitplayer();

  // The end of the duel (duel_end.cpp): the end panel's buttons and offer at
  // once, then 2 s later the level unlock (on a win) and the payout, saved
  // together, the panel and an interstitial; the end panels' coin labels
  // follow the saved coins.
  void winBranch();
  void lossBranch();
  engine::Routine completeTime();
  engine::Routine FailedTime();
  void endCoinLabels();
  // The unlock and the payout of a won or lost duel, made and saved once:
  // by the end sequence, or sooner when the app leaves after the knock-out.
  // True when this call made them.
  bool settleWin();
  bool settleLoss();
  // Pays the player's health plus this, and saves the record (with a win's unlock).
  void settle(std::int64_t payoutBeyondHealth);

  bool settled_ = false;
  std::int64_t payout_ = 0;  // what the settled duel paid

  bool sliderCheck = true;  // meter direction: true = rising
  bool windingUp = false;
  bool turnWasOpen = false;  // playerController::action as last seen
};
