// Level set-up: from the level records and the player's choices to a running
// level (fighter placed, environment kept, first task offered, countdown
// started, cameras placed, duel screen on its way).
#include "levelplay/velk_game_controller.h"

#include "bridge/game_manager.h"
#include "bridge/level_to_play.h"
#include "bridge/scene_start.h"
#include "duel/player_controller.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"
#include "persistence/save_data.h"
#include "platform/services.h"

namespace {
// start() itself resets only BetSelectOption and powerHit; the other three keep their values
// through it, so this reset has to cover all five.
const engine::StaticState::Reset kClassState([] {
  Velk_GameController::slap = false;
  Velk_GameController::powerHit = false;
  Velk_GameController::BetSelectOption.clear();
  Velk_GameController::rewardscoins = false;
  Velk_GameController::powerHitReward = false;
});
}  // namespace

// The duel's start-ups read the progress record, and they may run before this
// controller's start in the first frame of a run that opens on this scene:
// load it as soon as the scene exists.
void Velk_GameController::awake() { InitializeGame(); }

// The order of the steps matters: the level number is settled and checked before Levels is
// indexed, and the fighter is looked up after SpawnPlayers has switched one on. A rejected level
// returns early and leaves levelReady_ false.
void Velk_GameController::start() {
  GameManager& bridge = GameManager::Instance();
  BetSelectOption.clear();
  bridge.GameStatus.reset();
  startSceneController(engine());
  // The level picked on the bridge is the level played, everything of it
  // (countdown, environment, fighters, opponent, payouts), but never one above
  // the saved level: settled before anything reads it.
  const int configured = static_cast<int>(Levels.size());
  currentLevel = settleLevelToPlay(configured);
  currentPlayer = bridge.CurrentPlayer;
  platform::analytics(engine()).logEvent("current_level_" + std::to_string(bridge.CurrentLevel));
  StartLevel = bridge.CurrentLevel;
  StartPlayer = bridge.CurrentPlayer;
  // When both checks fail, the log names the saved level, because it is tested first.
  if (!savedLevelPlayable(configured)) return rejectLevel(SaveData::CurrentOrNew().Level, "saved");
  if (!levelNumberConfigured(currentLevel)) return rejectLevel(currentLevel, "chosen");
  // From here the index is in range: the check above guarantees 1 <= currentLevel <=
  // Levels.size().
  isTimerEnabled = Levels[currentLevel - 1].isTimeBased;
  engine::fields::show(Game_Elements.Timer, isTimerEnabled);

  // Has to come before SpawnPlayers: it switches every fighter off and would hide the one just
  // placed.
  InitializeLevel();
  InitializeAudio(nullptr, "FX_AudioSource");
  FX_AudioSource = engine().find("FX_AudioSource");
  SpawnPlayers();
  ActivateLevel();
  const Level_Data& level = Levels[currentLevel - 1];
  if (!level.Objectives.empty()) ActivateFinishPoint();
  // Started after ActivateLevel, which gives LevelTime its value.
  if (isTimerEnabled) invokeRepeating([this] { GameTimer(); }, 0, 1.0);
  p_Controller = engine().findObjectOfType<playerController>();
  SetPlayerPosition(MainCamera, level.mainCameraPosition);
  SetPlayerPosition(StartCamera, level.StartCameraPosition);
  // The routine waits 4 s before it changes cameras and opens the duel panel; its audience display
  // then reads p_Controller, which is set above.
  startRoutine(waitBet());
  powerHit = false;
  UpdatePriceAndText();
  levelReady_ = true;
}

// The callbacks capture this, so they are collected in adSubscriptions_ for onDisable to drop
// together.
void Velk_GameController::onEnable() {
  using platform::AdSdk;
  adSubscriptions_.add(engine(), &AdSdk::rewardedVideoLoaded,
                       [this](const std::string& id) { OnRewardedVideoLoaded(id); });
  adSubscriptions_.add(engine(), &AdSdk::rewardedVideoFailed,
                       [this](const std::string& id, const std::string& e) { OnRewardedVideoFailed(id, e); });
  adSubscriptions_.add(engine(), &AdSdk::rewardedVideoShown,
                       [this](const std::string& id) { OnRewardedVideoShown(id); });
}

void Velk_GameController::onDisable() { adSubscriptions_.clear(); }

bool Velk_GameController::levelNumberConfigured(int level) const {
  return level >= 1 && level <= static_cast<int>(Levels.size());
}

// start() returns straight after calling this, so no later set-up step runs with a level number
// that has no record.
void Velk_GameController::rejectLevel(int level, const char* which) {
  engine::Log::error("Level " + std::to_string(level) + " (" + which + ") is not one of the " +
                     std::to_string(Levels.size()) + " configured levels: back to the main menu");
  engine().loadScene(sceneName(Scenes::MainMenu));
}

// Gives null for 0, the value before start() settles a level, and for a number past the end. The
// pointer leads into Levels, so resizing that vector invalidates it.
const Level_Data* Velk_GameController::currentLevelData() const {
  return levelNumberConfigured(currentLevel) ? &Levels[currentLevel - 1] : nullptr;
}

void Velk_GameController::InitializeGame() { InitializeGameOnce(engine()); }

// The three fields move together, so that controls made invisible do not go on taking presses.
void Velk_GameController::setControls(engine::ControlGroup* group, bool on) {
  if (!group) return;
  group->alpha = on ? 1.0f : 0.0f;
  group->interactable = on;
  group->blocksRaycasts = on;
}

void Velk_GameController::InitializeLevel() {
  // The time scale belongs to the engine, not to this scene, so a value set earlier is overridden
  // here.
  engine().timeScale = 1.0f;
  const Game_Dialogues& d = Game_Elements;
  for (engine::GameObject* dialog :
       {d.LevelComplete, d.FinalComplete, d.LevelFailed, d.GameExit, d.LoadingScreen, d.PauseMenu, d.HelpScreen})
    engine::fields::show(dialog, false);

  if (Players.empty()) {
    engine::Log::error("No Players have been assigned in the inspector !");
  } else {
    for (Player_Attributes& p : Players) {
      engine::fields::show(p.PlayerObject, false);
      setControls(p.PlayerControls, false);
    }
  }

  const Level_Data* level = currentLevelData();
  if (!level) return;
  if (level->Objectives.empty()) {
    engine::Log::error("No Objectives have been defined in the inspector !");
  } else {
    for (std::size_t k = 0; k < level->Objectives.size(); ++k) {
      const Objectives_Info& task = level->Objectives[k];
      engine::fields::show(task.FinishPoint, false);
      if (task.Instruction.empty())
        engine::Log::warning("Please write insctruction for Level->" +
                             std::to_string(GameManager::Instance().CurrentLevel) + " Objective->" +
                             std::to_string(k + 1) + " in the inspector !");
    }
  }
  // Items are moved, not created; an entry without an item or a spawn point is passed over by
  // SetPlayerPosition.
  for (const ItemSpawner& item : level->Items) SetPlayerPosition(item.Item, item.SpawnPoint);
  if (level->GiveReward && level->RewardLevels.empty())
    engine::Log::error("No Rewards have been defined in the inspector !");
}

void Velk_GameController::InitializeAudio(engine::GameObject* obj, const std::string& name) {
  (void)obj;
  AudioSource_Parent = engine().find("SFXController");
  // start() finds this object again by the same name. Without an SFXController it is still
  // created, but neither placed nor parented.
  engine::GameObject& source = engine().create(name);
  source.listed = true;  // a field refers to it
  if (AudioSource_Parent) {
    source.transform().setPosition(AudioSource_Parent->transform().position());
    source.transform().setRotation(AudioSource_Parent->transform().rotation());
    source.setParent(AudioSource_Parent);
  }
  source.addComponent<engine::AudioSource>().priority = 128;
}

// Reads currentPlayer as a number counted from 1, but SwitchPlayer overwrites it with an index
// counted from 0. Player 3 leaves here as 2, so a second call would take that index for player
// number 2.
void Velk_GameController::SpawnPlayers() {
  const Level_Data* level = currentLevelData();
  const int P = static_cast<int>(Players.size());
  if (P == 0 || !level) return;
  // A player number below 1 names no fighter either.
  if (currentPlayer - 1 >= P || currentPlayer < 1) {
    engine::Log::error("Player->" + std::to_string(currentPlayer) + " has not been assigned in the inspector !");
    return;
  }
  const PlayerSpawn& s = level->PrimaryPlayer;
  // With four fighters, player 3 and primary index 0, session status 1 gives index 2 and another
  // status gives 0. The result is -1 only for values out of range; the check above and the one
  // below keep that from indexing Players.
  const int placed = fighterToPlace(GameManager::Instance().SessionStatus, currentPlayer, s.PlayerIndex, P);
  if (s.PlayerIndex < 0 || s.PlayerIndex >= P) {
    engine::Log::error("Player at Index->" + std::to_string(s.PlayerIndex) +
                       " has not been assigned in the inspector !");
  } else {
    SetPlayerPosition(Players[placed].PlayerObject, s.SpawnPoint);
    SwitchPlayer(placed, true);
  }

  if (!level->EnableSecondarySpawns) return;
  if (level->SecondaryPlayers.empty()) {
    engine::Log::warning("You have not specified any secondary players for Level->" + std::to_string(currentLevel));
    return;
  }
  // Secondary fighters are only positioned; they stay switched off, as InitializeLevel left them.
  // A bad entry is logged and the loop goes on to the next.
  for (const PlayerSpawn& e : level->SecondaryPlayers) {
    // The fighter chosen on the selection screen may be one the level lists
    // as secondary: it fights at the primary spawn and stays there.
    if (e.PlayerIndex == placed && placed != s.PlayerIndex) continue;
    if (e.PlayerIndex == s.PlayerIndex)
      engine::Log::error("Secondary player at Index->" + std::to_string(e.PlayerIndex) +
                         " already specified as primary !");
    else if (e.PlayerIndex < 0 || e.PlayerIndex >= P)
      engine::Log::error("Player at Index->" + std::to_string(e.PlayerIndex) +
                         " has not been assigned in the inspector !");
    else
      SetPlayerPosition(Players[e.PlayerIndex].PlayerObject, e.SpawnPoint);
  }
}

// Both numbers must be in range, even the one the session status leaves unused: player number 0
// gives -1 although the primary index is valid.
int Velk_GameController::fighterToPlace(int sessionStatus, int playerNumber, int primaryIndex, int fighters) {
  if (playerNumber < 1 || playerNumber > fighters || primaryIndex < 0 || primaryIndex >= fighters) return -1;
  return sessionStatus == 1 ? playerNumber - 1 : primaryIndex;
}

// Copies position and rotation but not scale. A null on either side makes it do nothing, so
// callers pass optional cameras, items and spawn points unchecked.
void Velk_GameController::SetPlayerPosition(engine::GameObject* Player, engine::GameObject* Position) {
  if (!Player || !Position) return;
  Player->transform().setPosition(Position->transform().position());
  Player->transform().setRotation(Position->transform().rotation());
}

// Takes an index from 0. The old fighter goes off before the new one comes on, so switching to the
// fighter already out still ends with it active. With isActive false the old one is not switched
// off.
void Velk_GameController::SwitchPlayer(int PlayerIndex, bool isActive) {
  if (PlayerIndex < 0 || PlayerIndex >= static_cast<int>(Players.size())) {
    engine::Log::error("Player at index-> " + std::to_string(PlayerIndex) + " does not exist !");
    return;
  }
  if (PlayerMain) DeactivatePlayer(PlayerIndex, isActive);
  currentPlayer = PlayerIndex;
  SwitchControls();
  ActivatePlayer(currentPlayer);
}

// Acts on PlayerMain, still the outgoing fighter at this point because ActivatePlayer replaces it
// later; the index names the incoming one.
void Velk_GameController::DeactivatePlayer(int PlayerIndex, bool isActive) {
  (void)PlayerIndex;
  if (isActive && PlayerMain) PlayerMain->setActive(false);
}

// Relies on currentPlayer already holding the new index. It visits the whole list so that the
// previous fighter's controls go off as the new one's come on.
void Velk_GameController::SwitchControls() {
  for (int i = 0; i < static_cast<int>(Players.size()); ++i) {
    const bool current = i == currentPlayer;
    if (current && Players[i].PlayerObject) Players[i].PlayerObject->setActive(true);
    setControls(Players[i].PlayerControls, current);
  }
}

void Velk_GameController::ActivatePlayer(int PlayerIndex) {
  if (PlayerIndex < 0 || PlayerIndex >= static_cast<int>(Players.size())) return;
  PlayerMain = Players[PlayerIndex].PlayerObject;
  engine::fields::show(PlayerMain, true);
}

// The other levels' objects are destroyed, not hidden, while their records stay in Levels to keep
// the numbering. The object pointers in those records must not be used afterwards.
void Velk_GameController::ActivateLevel() {
  for (int i = 0; i < static_cast<int>(Levels.size()); ++i) {
    Level_Data& level = Levels[i];
    if (i + 1 == currentLevel) {
      engine::fields::show(level.LevelObject, true);
    } else {
      if (level.PrimaryPlayer.SpawnPoint) engine().destroy(level.PrimaryPlayer.SpawnPoint);
      if (level.LevelObject) engine().destroy(level.LevelObject);
    }
  }
  const Level_Data* level = currentLevelData();
  if (!level) return;
  GameManager::Instance().Objectives = static_cast<int>(level->Objectives.size());
  ObjectivesLeft = GameManager::Instance().Objectives;
  // Two minutes and 30 seconds give 60 * 2 + 30 = 150 seconds.
  LevelTime = static_cast<float>(60 * level->Minutes + level->Seconds);
}

// Each call moves on by one task, with FinishCount raised in ShowInstruction. With two tasks, the
// first call shows point 0 and makes the count 1; the second hides point 0, shows point 1 and
// makes it 2; the third only hides point 1.
void Velk_GameController::ActivateFinishPoint() {
  const Level_Data* level = currentLevelData();
  if (!level || level->Objectives.empty()) return;
  const auto& tasks = level->Objectives;
  const int N = static_cast<int>(tasks.size());
  auto show = [&](int k, bool on) {
    if (k >= 0 && k < N && tasks[k].FinishPoint) tasks[k].FinishPoint->setActive(on);
  };
  if (FinishCount == 0) {
    show(0, true);
    ShowInstruction();
  } else if (FinishCount >= N) {
    show(N - 1, false);
  } else {
    show(FinishCount - 1, false);
    show(FinishCount, true);
    ShowInstruction();
  }
}

// FinishCount is both the index of the instruction to show and the number shown so far, so it
// rises only after the text is read. The range check stops it at the number of objectives.
void Velk_GameController::ShowInstruction() {
  const Level_Data* level = currentLevelData();
  if (!level || FinishCount < 0 || FinishCount >= static_cast<int>(level->Objectives.size())) return;
  engine::fields::setText(Game_Elements.InstructionText, level->Objectives[FinishCount].Instruction);
  ++FinishCount;
}
