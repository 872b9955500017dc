#pragma once
// The duel's fighters as content (content/fighters.json): where they stand,
// the rig both are built on (joints, body parts, the head with the hit
// detector's sphere, the striking hand), what every fighter of a side shares
// (tags, portrait, sounds, strikes, the opponent's base strength), each
// fighter's own look and name (the player's three, one opponent a level), the
// animation clips and the duel camera.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/math.h"
#include "engine/render.h"

namespace scenes {

struct StagePlace {
  engine::Vec3 position;
  engine::Vec3 rotation;  // Euler degrees
};

struct JointDef {
  std::string name;
  std::string parent;  // "" = the fighter's root
  engine::Vec3 position;
  engine::Vec3 rotation;
};

// A shape hung on a joint (or on "Head" / "Hand"); its colour is one of the
// fighter's colour names or a "#rrggbb" of its own.
struct PartDef {
  std::string name;
  std::string parent;
  engine::Shape shape = engine::Shape::Box;
  engine::Vec3 size{1, 1, 1};
  engine::Vec3 position;
  engine::Vec3 rotation;
  std::string color;
};

// The head or the striking hand: a sphere with the collider the duel uses.
struct BallDef {
  std::string parent;
  engine::Vec3 position;
  float diameter = 0.2f;
  float collider = 0.1f;  // radius
  std::string color;
};

// One fighter as the duel builds it: its side's shared values with its own
// look (name, portrait tint, colours and parts) laid over them.
struct FighterDef {
  std::string name;                // shown on the duel screen
  std::string portrait;            // picture name
  engine::Color tint{1, 1, 1, 1};  // the portrait's shirt colour
  std::string tag;                 // "Player" / "Enemy"
  std::string handTag;             // "Player Hand" / "Enemy Hand"
  std::map<std::string, engine::Color> colors;
  std::vector<PartDef> parts;  // this fighter's own extras (hair, beard, build)
  std::string hitSound, crySound, introSound;
  int TotalHealth = 0;  // opponent only: base values the level scales
  int HighDamage = 0;
  std::shared_ptr<const engine::AnimationLibrary> clips;  // shared clips plus its own strikes
  int strikes = 0;                                        // "action1" ... "action<strikes>" are its strikes
};

struct CameraDef {
  engine::Vec3 position;  // the rig's root, between the fighters
  std::string pivot;      // the joint the clips turn
  StagePlace mainCamera;  // the camera, relative to the pivot
  float fieldOfView = 60;
  std::shared_ptr<const engine::AnimationLibrary> clips;  // "Player", "Enemy"
};

struct FighterContent {
  std::string file;
  StagePlace playerStage, enemyStage;
  CameraDef camera;
  std::vector<JointDef> skeleton;
  BallDef head, hand;
  std::vector<PartDef> parts;
  std::vector<FighterDef> players;    // the player's fighters, as the selection lists them
  std::vector<FighterDef> opponents;  // the levels' opponents
  std::string cheeringSound;

  // The fighter of that name; the first of its list when none has it.
  const FighterDef& player(const std::string& name) const;
  const FighterDef& opponent(const std::string& name) const;
  bool hasPlayer(const std::string& name) const;
  bool hasOpponent(const std::string& name) const;
};

// Reads and checks a fighters file; on a broken one answers false with
// "<file>: <JSON path>: expected <what>, found <what>".
bool readFighterContent(const std::string& file, FighterContent& out, std::string& error);

// The content loader for content/fighters.json.
bool loadFighterContent(std::string& error);

// The loaded content; loads it on first use (null, with the error logged, when broken).
const FighterContent* fighterContent();

}  // namespace scenes
