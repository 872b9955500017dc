#pragma once
// The level records of the gameplay scene: which levels exist, who starts
// where, the tasks, the countdown, the time rewards, the dialogs and sounds
// of a level's end and the reasons a level is lost. They are filled when the
// scene is built from content/levels.json and only read afterwards.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ControlGroup;
class Text;
class Image;
}  // namespace engine

enum class RewardTypes : std::int32_t { Coins = 0, Other = 1 };
// "Coins" or "Other", as reward lines write it.
const char* rewardTypeName(RewardTypes type);

// The game's scenes; a scene is loaded by the enumerator's name.
enum class Scenes : std::int32_t {
  SplashScreen = 0,
  MainMenu = 1,
  LevelSelection = 2,
  PlayerSelection = 3,
  GamePlay = 4
};
const char* sceneName(Scenes scene);
// Every scene's name, in the enumerators' order (what content files may name).
const std::vector<std::string>& sceneNames();
// False when the text names no scene.
bool sceneFromName(const std::string& name, Scenes& out);

struct PlayerSpawn {
  std::int32_t PlayerIndex = 0;
  engine::GameObject* SpawnPoint = nullptr;  // place
};

struct ItemSpawner {
  engine::GameObject* Item = nullptr;
  engine::GameObject* SpawnPoint = nullptr;  // place
};

struct Objectives_Info {
  engine::GameObject* FinishPoint = nullptr;  // may be absent
  std::string Instruction;
};

struct Reward_Info {
  RewardTypes RewardType = RewardTypes::Coins;
  std::int32_t RewardAmount = 0;
};

struct Reward_Data {
  std::int32_t MinTime = 0;  // percent of the level's time still left, inclusive
  std::int32_t MaxTime = 0;
  std::vector<Reward_Info> RewardInfo;
};

struct Level_Data {
  engine::GameObject* LevelObject = nullptr;
  PlayerSpawn PrimaryPlayer;
  bool EnableSecondarySpawns = false;
  std::vector<PlayerSpawn> SecondaryPlayers;
  std::vector<ItemSpawner> Items;
  std::vector<Objectives_Info> Objectives;
  bool isTimeBased = false;
  std::int32_t Minutes = 0;
  std::int32_t Seconds = 0;
  bool GiveReward = false;
  std::vector<Reward_Data> RewardLevels;
  engine::GameObject* StartCameraPosition = nullptr;  // place
  engine::GameObject* mainCameraPosition = nullptr;   // place
};

struct GameOver {
  std::string Icon;  // picture
  std::string Reason;
};

struct Game_Dialogues {
  engine::GameObject* LevelComplete = nullptr;
  engine::GameObject* FinalComplete = nullptr;
  engine::GameObject* LevelFailed = nullptr;
  engine::GameObject* ReasonObject = nullptr;
  engine::Image* GameOverLogo = nullptr;
  engine::Text* GameOverText = nullptr;
  engine::GameObject* GameExit = nullptr;
  engine::GameObject* PauseMenu = nullptr;
  engine::GameObject* HelpScreen = nullptr;
  engine::GameObject* LoadingScreen = nullptr;
  engine::GameObject* Timer = nullptr;
  engine::Text* Timer_txt = nullptr;
  engine::Text* InstructionText = nullptr;
};

struct SFX_Objects {
  std::vector<engine::GameObject*> BGMusicLoops;
  std::string LevelCompleteSFX;  // sound clip
  std::string LevelFailedSFX;    // sound clip
  engine::GameObject* CountDown = nullptr;
};

struct Player_Attributes {
  engine::GameObject* PlayerObject = nullptr;
  engine::ControlGroup* PlayerControls = nullptr;
};
