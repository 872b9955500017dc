/*
 * Reads a levels file into a LevelContent and checks it on the way. A Reader is made for each
 * file: its read() walks the root and hands every part to a small reader, which appends to the
 * content the Reader refers to. Two sets inside it remember the names met so far, so duplicates
 * are refused across the whole file and not just within one level. The result is kept in a slot
 * with no fallback, so callers of levelContent() have to expect null.
 */
#include "scenes/content/level_content.h"

#include <algorithm>
#include <set>

#include "engine/content_reader.h"
#include "engine/content_slot.h"

namespace scenes {
namespace {

using engine::JsonAt;

// Even with both parts at their limit a level's time is 60 * 1440 + 86400 = 172800 s, far inside
// the range of an int.
constexpr int kMaxMinutes = 24 * 60;
constexpr int kMaxSeconds = 24 * 60 * 60;
constexpr std::size_t kMaxLevels = 1000;

const std::vector<std::string> kAxes = {"X", "Y", "Z"};
// A new goal needs an entry here and a branch in readLevel; without the branch it would be read as
// KnockOut, which takes whatever is left.
const std::vector<std::string> kGoals = {"KnockOut", "FirstSlap", "Tutorial"};

using engine::readVec3;

const std::vector<std::string> kAnchors = {"playerFighter", "enemyFighter", "MainCamera"};

// Without an anchor the position has to be given, since it is then the world position itself. With
// one, {"anchor": "MainCamera"} is already a complete place.
PlaceDef readPlace(const JsonAt& j) {
  PlaceDef p;
  if (j.has("anchor")) p.anchor = j["anchor"].oneOf(kAnchors);
  // An anchored place may stand exactly on its anchor.
  if (p.anchor.empty() || j.has("position")) p.position = readVec3(j["position"]);
  // Recorded apart from the angles so that a written rotation of 0, 0, 0 differs from none at all:
  // only in the second case does an anchored place keep its anchor's rotation.
  p.hasRotation = j.has("rotation");
  if (p.hasRotation) p.rotation = readVec3(j["rotation"]);
  return p;
}

// Good for one file only. The sets must start empty, or names from an earlier file would count as
// duplicates, and the lists in `c_` are appended to without being cleared, so they must come in
// empty too.
class Reader {
 public:
  explicit Reader(LevelContent& out) : c_(out) {}

  void read(const JsonAt& root) {
    c_.PreviousScene = readScene(root["PreviousScene"]);
    c_.NextScene = readScene(root["NextScene"]);
    c_.ReasonBased = root.booleanOr("ReasonBased", false);
    c_.GameWinDelay = root.numberOr("GameWinDelay", 0, 0, 60);
    c_.GameLooseDelay = root.numberOr("GameLooseDelay", 0, 0, 60);
    c_.SequenceID = root.integerOr("SequenceID", 0);

    // No fighter at all, or a spawn naming one that is not here, is the
    // level set-up's to report (it writes its error and places none).
    for (auto& p : root["Players"].elements()) readFighter(p);

    for (auto& s : root["States"].elements()) c_.States.push_back({s["Icon"].string(), s["Reason"].string()});
    readSounds(root["Sounds"]);
    if (root.has("Dialogs")) readDialogs(root["Dialogs"]);

    const JsonAt levels = root["Levels"];
    // Counting the elements before reading them turns an oversized file away without building any
    // level.
    const std::vector<JsonAt> list = levels.elements();
    // Payouts grow with the level number; the level selection shows at most this many.
    if (list.size() > kMaxLevels) levels.fail("at most " + std::to_string(kMaxLevels) + " levels");
    for (auto& l : list) readLevel(l);
    if (c_.Levels.empty()) levels.fail("at least one level");
    // Has to come after the levels are read, because their count is the upper bound: with four
    // levels a written 5 is refused. The emptiness check above keeps that bound at 1 or more.
    c_.PlayableLevels = root.integerOr("PlayableLevels", 6, 1, static_cast<int>(c_.Levels.size()));
  }

 private:
  // Scene objects are found by their names, so no two may share one.
  std::string uniqueName(const JsonAt& j) {
    // insert() reports whether the name was new, so one call both tests and records it. Controls,
    // music loops, items and finish points share the set: an item in the first level and a finish
    // point in the last can't have the same name.
    const std::string n = j.string();
    if (n.empty() || !names_.insert(n).second) j.fail("a name used by no other object");
    return n;
  }

  // "playerFighter" skips the insert below, so several entries may refer to the duel's own
  // fighter, while any other object can be named once. Their controls still need different names.
  void readFighter(const JsonAt& j) {
    PlayerDef f;
    f.name = j.stringOr("name", "");
    f.PlayerObject = j["PlayerObject"].string();
    if (f.PlayerObject.empty()) j["PlayerObject"].fail("the name of the fighter's object");
    f.PlayerControls = uniqueName(j["PlayerControls"]);
    // Each fighter is an object of its own, so that placing one never moves another.
    if (f.PlayerObject != "playerFighter" && !fighterObjects_.insert(f.PlayerObject).second)
      j["PlayerObject"].fail("an object no other fighter uses");
    c_.Players.push_back(std::move(f));
  }

  void readSounds(const JsonAt& j) {
    for (auto& m : j["BGMusicLoops"].elements())
      c_.Sounds.BGMusicLoops.push_back({uniqueName(m["name"]), m["clip"].string()});
    c_.Sounds.LevelCompleteSFX = j["LevelCompleteSFX"].string();
    c_.Sounds.LevelFailedSFX = j["LevelFailedSFX"].string();
    c_.Sounds.CountDown = j["CountDown"].string();
  }

  void readDialogs(const JsonAt& j) {
    // Each field's current text is passed as its own fallback, so a missing key changes nothing.
    // Some keys differ from the fields: "PauseMenu", for instance, fills `pause`.
    DialogTexts& d = c_.Dialogs;
    d.levelComplete = j.stringOr("LevelComplete", d.levelComplete);
    d.finalComplete = j.stringOr("FinalComplete", d.finalComplete);
    d.levelFailed = j.stringOr("LevelFailed", d.levelFailed);
    d.gameExit = j.stringOr("GameExit", d.gameExit);
    d.pause = j.stringOr("PauseMenu", d.pause);
    d.help = j.stringOr("HelpScreen", d.help);
    d.loading = j.stringOr("LoadingScreen", d.loading);
  }

  // The engine:: in front of the inner call is needed: inside this class the plain name would find
  // this method instead.
  ShapeDef readShape(const JsonAt& j) {
    ShapeDef s;
    s.name = j.stringOr("name", "");
    // A broken shape is told its choices with "Box" first, as this file always listed them.
    s.shape = engine::readShape(j["shape"], engine::Shape::Box);
    s.position = readVec3(j["position"]);
    if (j.has("rotation")) s.rotation = readVec3(j["rotation"]);
    s.size = readVec3(j["size"]);
    s.color = engine::readColour(j["color"]);
    if (j.has("spin")) {
      const JsonAt spin = j["spin"];
      const std::string axis = spin["axis"].oneOf(kAxes);
      // oneOf has already limited the axis to kAxes, so the last branch can only be "Z".
      s.spinAxis = axis == "X" ? 0 : axis == "Y" ? 1 : 2;
      // The limit is ten full turns a second, and the sign chooses the direction. A shape without
      // "spin" keeps speed 0 and stands still.
      s.spinSpeed = spin["speed"].number(-3600, 3600);
    }
    return s;
  }

  std::vector<ShapeDef> readShapes(const JsonAt& j) {
    std::vector<ShapeDef> out;
    for (auto& s : j.elements()) out.push_back(readShape(s));
    if (out.empty()) j.fail("at least one shape");
    return out;
  }

  PropDef readProp(const JsonAt& j) {
    PropDef p;
    p.name = uniqueName(j["name"]);
    // Optional, because an item gets a separate SpawnPoint in readLevel.
    if (j.has("place")) p.place = readPlace(j["place"]);
    p.shapes = readShapes(j["shapes"]);
    return p;
  }

  SpawnDef readSpawn(const JsonAt& j) {
    SpawnDef s;
    // No range is set: an index without a fighter is left for the level set-up to report, as
    // read() explains.
    s.PlayerIndex = j["PlayerIndex"].integer();
    s.SpawnPoint = readPlace(j["SpawnPoint"]);
    return s;
  }

  Reward_Data readBracket(const JsonAt& j) {
    Reward_Data r;
    r.MinTime = j["MinTime"].integer(0, 100);
    // MinTime must be read first, as it is the lower bound here and keeps a bracket from running
    // backwards: after a MinTime of 40, MaxTime may be 40 to 100.
    r.MaxTime = j["MaxTime"].integer(r.MinTime, 100);
    for (auto& info : j["RewardInfo"].elements()) {
      Reward_Info ri;
      ri.RewardType = info["RewardType"].oneOf({"Coins", "Other"}) == "Other" ? RewardTypes::Other : RewardTypes::Coins;
      ri.RewardAmount = info["RewardAmount"].integer(0);
      r.RewardInfo.push_back(ri);
    }
    return r;
  }

  void readLevel(const JsonAt& j) {
    LevelDef l;
    l.title = j["title"].string();
    l.Opponent = j.stringOr("Opponent", "");
    // The default sky is written here because LevelDef gives its `sky` no initial value.
    l.sky = j.has("sky") ? engine::readColour(j["sky"]) : engine::Color{0.45f, 0.62f, 0.85f, 1};
    l.environment = readShapes(j["environment"]);
    l.PrimaryPlayer = readSpawn(j["PrimaryPlayer"]);
    l.EnableSecondarySpawns = j.booleanOr("EnableSecondarySpawns", false);
    if (j.has("SecondaryPlayers"))
      for (auto& s : j["SecondaryPlayers"].elements()) l.SecondaryPlayers.push_back(readSpawn(s));
    if (j.has("Items"))
      for (auto& i : j["Items"].elements()) l.Items.push_back({readProp(i["Item"]), readPlace(i["SpawnPoint"])});
    for (auto& o : j["Objectives"].elements()) {
      ObjectiveDef def;
      if (o.has("FinishPoint")) def.FinishPoint = readProp(o["FinishPoint"]);
      def.Instruction = o["Instruction"].string();
      // A task without a goal keeps the KnockOut that ObjectiveDef starts with.
      if (o.has("Goal")) {
        const std::string goal = o["Goal"].oneOf(kGoals);
        def.Goal = goal == "FirstSlap"  ? TaskGoal::FirstSlap
                   : goal == "Tutorial" ? TaskGoal::Tutorial
                                        : TaskGoal::KnockOut;
      }
      l.Objectives.push_back(std::move(def));
    }
    if (j.has("Tutorial"))
      for (auto& m : j["Tutorial"].elements()) l.Tutorial.push_back(m.string());
    // Compares two lists, so both must have been read by now. A tutorial task without messages
    // would wait for something that never comes; messages without such a task are accepted.
    const bool tutorialTask = std::any_of(l.Objectives.begin(), l.Objectives.end(),
                                          [](const ObjectiveDef& o) { return o.Goal == TaskGoal::Tutorial; });
    if (tutorialTask && l.Tutorial.empty()) j["Tutorial"].fail("the messages of the tutorial that a task waits for");
    l.isTimeBased = j.booleanOr("isTimeBased", false);
    // The level's time, 60 * Minutes + Seconds, is counted in whole seconds
    // and shown as "mm:ss": a day at most in each part, either way, keeps it
    // exact. A time of 0 s or less is played as it stands: the countdown
    // never runs out.
    l.Minutes = j.integerOr("Minutes", 0, -kMaxMinutes, kMaxMinutes);
    // Seconds may pass 59 and either part may be negative, as only the sum counts: 1 minute and 90
    // seconds make 150 s, 2 minutes and -30 seconds make 90 s.
    l.Seconds = j.integerOr("Seconds", 0, -kMaxSeconds, kMaxSeconds);
    l.GiveReward = j.booleanOr("GiveReward", false);
    if (j.has("RewardLevels"))
      for (auto& r : j["RewardLevels"].elements()) l.RewardLevels.push_back(readBracket(r));
    l.StartCameraPosition = readPlace(j["StartCameraPosition"]);
    l.mainCameraPosition = readPlace(j["mainCameraPosition"]);
    c_.Levels.push_back(std::move(l));
  }

  LevelContent& c_;
  std::set<std::string> names_;
  std::set<std::string> fighterObjects_;
};

// No fallback: without levels there is no gameplay scene to build.
engine::ContentSlot<LevelContent> slot("levels.json", readLevelContent, nullptr);

}  // namespace

// oneOf lets through only names from sceneNames(), so the lookup is given a known scene and the
// value `s` starts with is just a placeholder.
Scenes readScene(const JsonAt& j) {
  Scenes s{};
  sceneFromName(j.oneOf(sceneNames()), s);
  return s;
}

bool readLevelContent(const std::string& file, LevelContent& out, std::string& error) {
  // The temporary Reader gives each file fresh, empty name sets.
  return engine::readContentFile(file, out, error, [&](const JsonAt& root, LevelContent& c) {
    c.file = file;
    Reader(c).read(root);
  });
}

bool loadLevelContent(std::string& error) { return slot.load(error); }

const LevelContent* levelContent() { return slot.get(); }

void setLevelContent(LevelContent content) { slot.set(std::move(content)); }

}  // namespace scenes
