// The level's countdown, the level check the play bridge reports into, the
// end sequence with its dialogs, the time rewards and the end dialogs'
// navigation.
#include <cmath>

#include "ads/ad_mediation.h"
#include "bridge/game_manager.h"
#include "duel/ai_fight.h"
#include "duel/player_controller.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"
#include "levelplay/velk_game_controller.h"
#include "persistence/save_coins.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"

namespace {
// While no outcome is set, GameStatus is empty and compares unequal, so a running level counts as
// not lost. The spelling is part of the comparison.
bool lost() { return GameManager::Instance().GameStatus == "Loose"; }

// The sign goes in front of the padding: 5 gives "05", -1 gives "-01" and 123 stays "123".
std::string twoDigits(int n) {
  const int a = n < 0 ? -n : n;
  return std::string(n < 0 ? "-" : "") + (a < 10 ? "0" : "") + std::to_string(a);
}
}  // namespace

std::string Velk_GameController::formatTime(int minutes, int seconds) {
  return twoDigits(minutes) + ":" + twoDigits(seconds);
}

void Velk_GameController::GameTimer() {
  if (TimerPaused) return;
  // A knock-out has settled the level: running on would declare "time is up"
  // over the duel's own end panel, so the countdown and its warning stop.
  if (AiFight::death || playerController::death) {
    engine::fields::show(SFX_Elements.CountDown, false);
    return;
  }
  GameManager& bridge = GameManager::Instance();
  if (LevelTime >= 0 && !lost() && bridge.Objectives >= 1) LevelTime -= 1;
  const int t = static_cast<int>(LevelTime);  // truncates toward zero
  minutes = t / 60;
  seconds = t % 60;
  time = formatTime(minutes, seconds);
  engine::fields::setText(Game_Elements.Timer_txt, time);

  engine::GameObject* countDown = SFX_Elements.CountDown;
  if (LevelTime > 0 && LevelTime <= 15) {
    if (Game_Elements.Timer_txt) Game_Elements.Timer_txt->color = engine::Color{1, 0, 0, 1};
    engine::fields::show(countDown, true);
    if (bridge.Objectives <= 0 && countDown) countDown->setActive(false);
    return;
  }
  if (LevelTime == 0 && !lost() && bridge.Objectives >= 1) {
    engine::fields::show(countDown, false);
    bridge.GameLoose(engine(), 0);
  }
}

// Two values decide the outcome. With a task left and no loss, the next task is shown and the
// level goes on. With a task left and a loss, the failure ending starts. With none left, the
// completion branch runs.
void Velk_GameController::OnLevelCheck(int reasonIndex) {
  GameManager& bridge = GameManager::Instance();
  ObjectivesLeft = bridge.Objectives;
  if (bridge.Objectives >= 1 && !lost()) {
    ActivateFinishPoint();
    return;
  }
  if (bridge.Objectives >= 1) {
    DisableAudio();
    if (ReasonBased) SetGameOverReason(reasonIndex);
    playOnFx(SFX_Elements.LevelFailedSFX);
    startRoutine(OnLevelStatus());
    return;
  }
  // No task left: the level is complete (a loss reported now still ends on
  // the failure dialog, since the end sequence goes by the status).
  const Level_Data* level = currentLevelData();
  if (level && !level->Objectives.empty())
    ActivateFinishPoint();
  else
    engine::Log::warning("No Objectives have been defined in the inspector !");
  // Rewards come before the end sequence, so the bonus labels are filled in by the time the dialog
  // appears.
  if (level && level->GiveReward) GiveRewards();
  DisableAudio();
  playOnFx(SFX_Elements.LevelCompleteSFX);
  startRoutine(OnLevelStatus());
}

void Velk_GameController::SetGameOverReason(int reasonIndex) {
  if (reasonIndex < 0 || reasonIndex >= static_cast<int>(States.size())) {
    engine::Log::error("Game over reason for index " + std::to_string(reasonIndex) + " does not exist !");
    return;
  }
  engine::fields::show(Game_Elements.ReasonObject, true);
  engine::fields::setSprite(Game_Elements.GameOverLogo, States[reasonIndex].Icon);
  engine::fields::setText(Game_Elements.GameOverText, States[reasonIndex].Reason);
}

void Velk_GameController::DisableAudio() {
  for (engine::GameObject* music : SFX_Elements.BGMusicLoops) engine::fields::show(music, false);
}

void Velk_GameController::playOnFx(const std::string& clip) {
  if (!FX_AudioSource || clip.empty()) return;
  if (auto* source = FX_AudioSource->getComponent<engine::AudioSource>()) source->playOneShot(clip);
}

engine::Routine Velk_GameController::OnLevelStatus() {
  cancelInvoke();
  GameManager::Instance().PauseTimer(engine());
  engine::fields::show(SFX_Elements.CountDown, false);
  if (lost()) {
    co_await engine::wait(GameLooseDelay);
    engine::fields::show(Game_Elements.LevelFailed, true);
  } else {
    UpdateLevel();
    co_await engine::wait(GameWinDelay);
    engine::GameObject* dialog =
        currentLevel == PlayableLevels ? Game_Elements.FinalComplete : Game_Elements.LevelComplete;
    engine::fields::show(dialog, true);
  }
  co_await engine::wait(2.0);
  engine().timeScale = 0;
  ShowAds(0);
}

void Velk_GameController::GiveRewards() {
  const Level_Data* level = currentLevelData();
  if (!level) return;
  if (level->RewardLevels.empty()) {
    engine::Log::error("No rewards have been defined in the inspector !");
    return;
  }
  timeBonus_ = 0;
  for (int i = 0; i < static_cast<int>(level->RewardLevels.size()); ++i) CalculateRewardAmount(i);
  payTimeBonus();
  for (engine::Text* label : {LevelCompleteBonusText, FinalCompleteBonusText}) {
    if (!label) continue;
    label->text = "FAST WIN BONUS +" + std::to_string(timeBonus_);
    label->gameObject().setActive(timeBonus_ > 0);
  }
}

// The coins a bracket names are paid, so that a level's promise of a
// fast-win bonus holds; other rewards stay in the log. Once a level: a
// second completion report, or a completion after the app left on the
// knock-out that brought it, pays nothing more.
void Velk_GameController::payTimeBonus() {
  const Level_Data* level = currentLevelData();
  if (timeBonusPaid_ || !level || !level->GiveReward) return;
  timeBonusPaid_ = true;
  std::int64_t coins = 0;
  for (const Reward_Data& bracket : level->RewardLevels)
    if (bracketApplies(bracket))
      for (const Reward_Info& info : bracket.RewardInfo)
        if (info.RewardType == RewardTypes::Coins) coins += info.RewardAmount;
  if (SaveData* save = SaveData::Loaded(); save && coins > 0) {
    persistence::addCoins(*save, coins);
    Velk_SaveLoad::SaveProgress(engine());
  }
}

float Velk_GameController::timeLeftPercent() const {
  const Level_Data* level = currentLevelData();
  const int total = level ? 60 * level->Minutes + level->Seconds : 0;
  // A level configured with no time at all has all of it left.
  return total == 0 ? 100.0f : LevelTime / static_cast<float>(total) * 100.0f;
}

bool Velk_GameController::bracketApplies(const Reward_Data& bracket) const {
  const int p = static_cast<int>(timeLeftPercent());
  return p >= bracket.MinTime && p <= bracket.MaxTime;
}

void Velk_GameController::CalculateRewardAmount(int index) {
  const Level_Data* level = currentLevelData();
  if (!level || index < 0 || index >= static_cast<int>(level->RewardLevels.size())) return;
  TimePerct = timeLeftPercent();
  const Reward_Data& bracket = level->RewardLevels[index];
  if (!bracketApplies(bracket)) return;
  for (std::size_t k = 0; k < bracket.RewardInfo.size(); ++k) {
    const Reward_Info& info = bracket.RewardInfo[k];
    reward = info.RewardAmount;
    if (info.RewardType == RewardTypes::Coins) timeBonus_ += info.RewardAmount;
    engine::Log::info("Reward # " + std::to_string(k) + "-> " + std::to_string(info.RewardAmount) + " " +
                      rewardTypeName(info.RewardType));
  }
}

void Velk_GameController::UpdateLevel() {
  if (unlockNextLevel()) Velk_SaveLoad::SaveProgress(engine());
}

bool Velk_GameController::unlockNextLevel() {
  if (currentLevel == static_cast<int>(Levels.size())) {
    engine::fields::show(NextButton, false);
    engine::fields::show(ReSetButton, true);
    return false;
  }
  // A replay of a level below the saved one unlocks nothing: the saved level
  // never goes down and never skips ahead.
  SaveData* save = SaveData::Loaded();
  if (!save || currentLevel != save->Level) return false;
  save->Level = currentLevel + 1;
  unlockedNext_ = true;
  return true;
}

int Velk_GameController::levelPaidForWin() const { return unlockedNext_ ? currentLevel + 1 : currentLevel; }

void Velk_GameController::ResetLevels() {
  if (SaveData* save = SaveData::Loaded()) {
    save->Level = 1;
    save->PlayerHealth = 100;
    save->PlayerPower = 45;
    Velk_SaveLoad::SaveProgress(engine());
  }
  GameManager::Instance().CurrentLevel = 1;  // the fresh start plays level 1
  engine().loadScene(engine().activeScene());
}

void Velk_GameController::ShowAds(int id) { (void)id; }

void Velk_GameController::PauseGame() {
  engine().timeScale = 0;
  engine().audio().pause(true);
  if (AdMediation::Instance) AdMediation::Instance->ShowInterstitial();
}

void Velk_GameController::ResumeGame() {
  engine().timeScale = 1;
  engine().audio().pause(false);
}

void Velk_GameController::RetryLevel() {
  engine::fields::show(Game_Elements.LoadingScreen, true);
  engine().loadScene(engine().activeScene());
}

void Velk_GameController::NextLevel() {
  if (currentLevel == PlayableLevels) return;
  GameManager::Instance().CurrentLevel += 1;
  engine::fields::show(Game_Elements.LoadingScreen, true);
  engine().loadScene(sceneName(NextScene));
}

void Velk_GameController::MainMenu() {
  engine::fields::show(Game_Elements.LoadingScreen, true);
  engine().loadScene(sceneName(PreviousScene));
}
