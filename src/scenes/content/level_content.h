#pragma once
// The gameplay scene's level content as read from content/levels.json: the
// levels with their environments, spawn points, tasks, countdowns and reward
// brackets, the fighters, the loss reasons, the end dialogs' texts and the
// sounds. The scene builder turns it into scene objects and level records.
#include <optional>
#include <string>
#include <vector>

#include "bridge/level_records.h"
#include "engine/math.h"
#include "engine/render.h"
#include "levelplay/duel_tasks.h"

namespace engine {
class JsonAt;
}  // namespace engine

namespace scenes {

// A place: a world position and rotation (Euler degrees). With an anchor
// ("playerFighter", "enemyFighter", "MainCamera": as the duel stage placed
// that object) the position is an offset from the anchor's position and the
// anchor's rotation is kept unless a rotation is given.
struct PlaceDef {
  engine::Vec3 position;
  engine::Vec3 rotation;
  std::string anchor;
  bool hasRotation = false;
};

// One shape of an environment, item or task marker.
struct ShapeDef {
  std::string name;
  engine::Shape shape = engine::Shape::Box;
  engine::Vec3 position;
  engine::Vec3 rotation;
  engine::Vec3 size{1, 1, 1};
  engine::Color color;
  // Degrees per second about the local axis; 0 keeps the shape still.
  float spinSpeed = 0;
  int spinAxis = 1;  // 0 X, 1 Y, 2 Z
};

// A scene object made of shapes, standing at a place.
struct PropDef {
  std::string name;
  PlaceDef place;
  std::vector<ShapeDef> shapes;
};

struct SpawnDef {
  int PlayerIndex = 0;
  PlaceDef SpawnPoint;
};

struct ItemDef {
  PropDef Item;
  PlaceDef SpawnPoint;
};

struct ObjectiveDef {
  std::optional<PropDef> FinishPoint;
  std::string Instruction;
  TaskGoal Goal = TaskGoal::KnockOut;  // what in the duel completes the task
};

struct LevelDef {
  std::string title;
  std::string Opponent;  // the opponent's name in the fighters content ("" = its first)
  engine::Color sky;     // the cameras' background in this level
  std::vector<ShapeDef> environment;
  SpawnDef PrimaryPlayer;
  bool EnableSecondarySpawns = false;
  std::vector<SpawnDef> SecondaryPlayers;
  std::vector<ItemDef> Items;
  std::vector<ObjectiveDef> Objectives;
  std::vector<std::string> Tutorial;  // the level's tutorial messages, in order (a "Tutorial" task)
  bool isTimeBased = false;
  int Minutes = 0;
  int Seconds = 0;
  bool GiveReward = false;
  std::vector<Reward_Data> RewardLevels;
  PlaceDef StartCameraPosition;
  PlaceDef mainCameraPosition;
};

// One fighter of the scene: which object it is and the name of its controls.
// The duel stage builds a body for each PlayerObject, in the look that the
// fighters content gives `name`; "playerFighter" names the duel's own fighter.
struct PlayerDef {
  std::string name;  // shown on the fighter's controls; its look in the fighters content
  std::string PlayerObject;
  std::string PlayerControls;
};

struct MusicDef {
  std::string name;
  std::string clip;
};

struct SoundDef {
  std::vector<MusicDef> BGMusicLoops;
  std::string LevelCompleteSFX;
  std::string LevelFailedSFX;
  std::string CountDown;  // the looping warning clip of the countdown object
};

// Titles and messages of the level dialogs.
struct DialogTexts {
  std::string levelComplete = "LEVEL COMPLETE";
  std::string finalComplete = "ALL LEVELS CLEARED";
  std::string levelFailed = "LEVEL FAILED";
  std::string gameExit = "Leave the fight?";
  std::string pause = "PAUSED";
  std::string help = "Tap when the meter is in the middle for the hardest slap.";
  std::string loading = "Loading...";
};

struct LevelContent {
  std::string file;  // where it was read from
  Scenes PreviousScene = Scenes::MainMenu;
  Scenes NextScene = Scenes::GamePlay;
  int PlayableLevels = 6;
  bool ReasonBased = false;
  std::vector<GameOver> States;
  float GameWinDelay = 0;
  float GameLooseDelay = 0;
  int SequenceID = 0;
  std::vector<PlayerDef> Players;
  SoundDef Sounds;
  DialogTexts Dialogs;
  std::vector<LevelDef> Levels;
};

// A scene that a content file names: one of sceneNames(), as the levels
// and the front end's screens write where they lead.
Scenes readScene(const engine::JsonAt& j);

// Reads and checks one levels file. On a broken file answers false and sets
// `error` to one line: the file, the JSON path and what was expected; `out`
// is left as it was.
bool readLevelContent(const std::string& file, LevelContent& out, std::string& error);

// The content loader of the game: reads levels.json from the content folder
// into the content the gameplay scene is built from.
bool loadLevelContent(std::string& error);

// The loaded content; read from the content folder on first use when no
// loader has run (tests building the scene directly). Null when that fails.
const LevelContent* levelContent();
// Replaces the loaded content (tests with their own levels).
void setLevelContent(LevelContent content);

}  // namespace scenes
