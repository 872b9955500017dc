// The levels' 3D side: each level's environment (hidden until the set-up
// keeps the current one), its items and task markers inside it, its places
// (spawn points, camera places) beside it, the fighters and the sounds.
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "levelplay/level_sky.h"
#include "levelplay/velk_game_controller.h"
#include "scenes/gameplay/gameplay_level_parts.h"
#include "scenes/gameplay/gameplay_refs.h"
#include "services/object_rotator.h"

namespace scenes {
namespace {

// Position and rotation go into the local fields, so a shape is laid out relative to its parent
// and moves, turns and hides with it.
void addShape(engine::Engine& e, engine::GameObject& parent, const ShapeDef& s, const std::string& name) {
  engine::GameObject& o = e.create(name, &parent);
  o.transform().localPosition = s.position;
  o.transform().localRotation = engine::Quat::euler(s.rotation);
  engine::MeshRenderer& mesh = o.addComponent<engine::MeshRenderer>();
  mesh.shape = s.shape;
  mesh.size = s.size;
  mesh.color = s.color;
  // A zero speed means a still shape, which gets no rotator at all. The axis number is cast
  // straight to Axis, so the content's numbering has to match that enum's values.
  if (s.spinSpeed != 0) {
    auto& spin = o.addComponent<ObjectRotator>();
    spin.RotateAxis = static_cast<Axis>(s.spinAxis);
    spin.RotarSpeed = s.spinSpeed;
  }
}

// Shape objects are named after their holder, so that names stay unique.
void addShapes(engine::Engine& e, engine::GameObject& holder, const std::vector<ShapeDef>& shapes) {
  // The fallback number is the shape's place in the whole list, counting named shapes too: under
  // "LevelObject_2", an unnamed shape after one named one becomes "LevelObject_2/part2".
  for (std::size_t i = 0; i < shapes.size(); ++i)
    addShape(e, holder, shapes[i],
             holder.name + "/" + (shapes[i].name.empty() ? "part" + std::to_string(i + 1) : shapes[i].name));
}

// The prop's own place is applied with setPosition and setRotation, unlike its shapes, which
// addShape lays out in local coordinates around it.
engine::GameObject& buildProp(engine::Engine& e, const PropDef& p, engine::GameObject* parent) {
  engine::GameObject& o = e.create(p.name, parent);
  o.listed = true;
  o.transform().setPosition(p.place.position);
  o.transform().setRotation(engine::Quat::euler(p.place.rotation));
  addShapes(e, o, p.shapes);
  return o;
}

// Turns place definitions into empty marker objects under one holder. It keeps references only, so
// the engine, the refs and the holder must outlive it.
class PlaceMaker {
 public:
  PlaceMaker(engine::Engine& e, const GamePlayRefs& refs, engine::GameObject& holder)
      : e_(e), refs_(refs), holder_(holder) {}

  // With an anchor, the position is an offset added to the anchor's: an anchor at (0, 0, 5) and an
  // offset of (0, 2, -3) give (0, 2, 2). The anchor's rotation does not turn the offset. The
  // anchor is read once, here, so the place does not follow it if it moves later.
  engine::GameObject* make(const std::string& name, const PlaceDef& p) {
    engine::GameObject& o = e_.create(name, &holder_);
    o.listed = true;
    engine::Vec3 position = p.position;
    engine::Quat rotation = engine::Quat::euler(p.rotation);
    if (!p.anchor.empty()) {
      if (const engine::GameObject* anchor = anchorOf(p.anchor)) {
        position = anchor->transform().position() + p.position;
        // A rotation given in the content replaces the anchor's rather than adding to it.
        if (!p.hasRotation) rotation = anchor->transform().rotation();
      } else {
        engine::Log::warning("The place " + name + " stands on " + p.anchor +
                             ", which the duel stage has not built; it stays at its offset");
      }
    }
    o.transform().setPosition(position);
    o.transform().setRotation(rotation);
    return &o;
  }

 private:
  // Any name but the two fighters' means the camera, looked up in the scene when the refs hold
  // none. The answer can be null, which make handles by keeping the bare offset.
  const engine::GameObject* anchorOf(const std::string& anchor) const {
    if (anchor == "playerFighter") return refs_.playerFighter;
    if (anchor == "enemyFighter") return refs_.enemyFighter;
    return refs_.mainCamera ? refs_.mainCamera : e_.find("MainCamera");
  }
  engine::Engine& e_;
  const GamePlayRefs& refs_;
  engine::GameObject& holder_;
};

// The order matters: for "playerFighter" the refs' own field wins over the fighters map, but for
// "enemyFighter" the map wins over the field. The scene search comes last and may find nothing.
engine::GameObject* fighterObject(engine::Engine& e, const GamePlayRefs& refs, const std::string& name) {
  if (name == "playerFighter" && refs.playerFighter) return refs.playerFighter;
  if (auto it = refs.fighters.find(name); it != refs.fighters.end()) return it->second;
  if (name == "enemyFighter" && refs.enemyFighter) return refs.enemyFighter;
  return e.find(name);
}

}  // namespace

// Must run before buildLevelDialogs, which hands each name tag to c.Players by index and would
// find no records to fill.
void buildLevelWorld(engine::Engine& e, const LevelContent& content, const GamePlayRefs& refs, Velk_GameController& c) {
  engine::GameObject& places = e.create("LevelPlaces");
  PlaceMaker place(e, refs, places);

  c.Levels.clear();
  for (std::size_t i = 0; i < content.Levels.size(); ++i) {
    const LevelDef& def = content.Levels[i];
    // Object names count from 1 while the records count from 0: "LevelObject_1" belongs to
    // c.Levels[0].
    const std::string n = std::to_string(i + 1);
    Level_Data level;

    engine::GameObject& env = e.create("LevelObject_" + n);
    env.listed = true;
    env.addComponent<levelplay::LevelSky>().sky = def.sky;
    addShapes(e, env, def.environment);
    env.setActive(false);  // the set-up shows the level being played
    level.LevelObject = &env;

    level.PrimaryPlayer.PlayerIndex = def.PrimaryPlayer.PlayerIndex;
    // Places hang under "LevelPlaces", not the environment, so hiding a level's environment leaves
    // its places active.
    level.PrimaryPlayer.SpawnPoint = place.make("SpawnPoint_" + n, def.PrimaryPlayer.SpawnPoint);
    level.EnableSecondarySpawns = def.EnableSecondarySpawns;
    for (std::size_t k = 0; k < def.SecondaryPlayers.size(); ++k)
      level.SecondaryPlayers.push_back(
          {def.SecondaryPlayers[k].PlayerIndex,
           place.make("SecondarySpawn_" + n + "_" + std::to_string(k + 1), def.SecondaryPlayers[k].SpawnPoint)});

    // Items and markers live inside the environment, so that they go with it.
    for (std::size_t k = 0; k < def.Items.size(); ++k)
      level.Items.push_back({&buildProp(e, def.Items[k].Item, &env),
                             place.make("ItemSpawn_" + n + "_" + std::to_string(k + 1), def.Items[k].SpawnPoint)});
    // A task without a finish point still gets a record, with a null marker, so the objectives
    // keep the content's order and indices, as do the goals buildLevelTasks collects.
    for (const ObjectiveDef& task : def.Objectives)
      level.Objectives.push_back(
          {task.FinishPoint ? &buildProp(e, *task.FinishPoint, &env) : nullptr, task.Instruction});

    level.isTimeBased = def.isTimeBased;
    level.Minutes = def.Minutes;
    level.Seconds = def.Seconds;
    level.GiveReward = def.GiveReward;
    level.RewardLevels = def.RewardLevels;
    level.StartCameraPosition = place.make("StartCameraPosition_" + n, def.StartCameraPosition);
    level.mainCameraPosition = place.make("mainCameraPosition_" + n, def.mainCameraPosition);
    c.Levels.push_back(std::move(level));
  }

  // Fighters: the object each one is, with the controls the HUD builds for it.
  c.Players.clear();
  // A fighter whose object is missing is still recorded, with a null body. Skipping it would shift
  // the later entries and pair them with the wrong name tags, since both follow the content's
  // order.
  for (const PlayerDef& f : content.Players) {
    engine::GameObject* body = fighterObject(e, refs, f.PlayerObject);
    if (!body) engine::Log::warning("The fighter object " + f.PlayerObject + " is not in the gameplay scene");
    c.Players.push_back({body, nullptr});
  }

  // Sounds: the music loops and the countdown warning under "SFXController",
  // where the set-up also hangs the end sounds' source.
  engine::GameObject& sfx = e.create("SFXController");
  sfx.listed = true;
  // Emptied first because the loops below are appended; a second build would otherwise keep the
  // earlier pointers.
  c.SFX_Elements = {};
  for (const MusicDef& m : content.Sounds.BGMusicLoops) {
    engine::GameObject& music = e.create(m.name, &sfx);
    music.listed = true;
    auto& source = music.addComponent<engine::AudioSource>();
    source.clip = m.clip;
    source.loop = true;
    source.music = true;
    source.volume = 0.6f;
    c.SFX_Elements.BGMusicLoops.push_back(&music);
  }
  // The end sounds are stored as the content gives them, with no object or source made here,
  // unlike the loops and the countdown.
  c.SFX_Elements.LevelCompleteSFX = content.Sounds.LevelCompleteSFX;
  c.SFX_Elements.LevelFailedSFX = content.Sounds.LevelFailedSFX;
  engine::GameObject& countDown = e.create("CountDown", &sfx);
  countDown.listed = true;
  auto& tick = countDown.addComponent<engine::AudioSource>();
  tick.clip = content.Sounds.CountDown;
  tick.loop = true;
  // Left inactive because its source loops: it is meant to sound only while something has switched
  // the object on.
  countDown.setActive(false);
  c.SFX_Elements.CountDown = &countDown;
}

}  // namespace scenes
