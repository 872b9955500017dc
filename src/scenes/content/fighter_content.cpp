/*
 * Reads fighters.json into a FighterContent and checks it on the way. One Reader walks the file in
 * an order that matters: the rig yields the joint names that clips and parts are checked against,
 * the shared clips form the base of each side's library, and the two sides are the templates for
 * the single fighters. Colour names are only noted at first and checked at the end, when every
 * fighter's colours are known. The result sits in a slot without a fallback, so fighterContent can
 * return null, while a lookup by an unknown name gives the first fighter.
 */
#include "scenes/content/fighter_content.h"

#include <algorithm>
#include <set>

#include "engine/content_reader.h"
#include "engine/content_slot.h"

namespace scenes {
namespace {

using engine::ContentError;
using engine::isHexColour;
using engine::JsonAt;

engine::Vec3 vec3(const JsonAt& j) { return engine::readVec3(j, "an array of 3 numbers [x, y, z]"); }

// The negated comparison also refuses a NaN, for which v > 0 is false.
float positive(const JsonAt& j) {
  const float v = j.number();
  if (!(v > 0)) j.fail("a number above 0");
  return v;
}

engine::Vec3 vec3Or(const JsonAt& j, const char* key) { return j.has(key) ? vec3(j[key]) : engine::Vec3{}; }

// The clip names every fighter's animation set must hold besides its strikes.
const std::vector<std::string>& reactionClips() {
  static const std::vector<std::string> names = {"hit1", "hit2",  "hit3", "hit4", "hit5",
                                                 "hit6", "death", "win",  "hits"};
  return names;
}

// Holds the state of one read. The name sets, colour uses and look paths start empty and grow as
// the file is walked, so each file needs a new Reader.
class Reader {
 public:
  explicit Reader(FighterContent& c) : c_(c) {}

  void read(const JsonAt& root) {
    const JsonAt stage = root["stage"];
    c_.playerStage = place(stage["player"]);
    c_.enemyStage = place(stage["enemy"]);
    readRig(root["rig"]);
    readCamera(root["camera"]);

    shared_ = std::make_shared<engine::AnimationLibrary>();
    const JsonAt clips = root["clips"];
    for (auto& j : clips.elements()) shared_->add(clip(j, joints_));

    const JsonAt fighters = root["fighters"];
    // The number of strikes is fixed by side: the player's fighters need action1 to action8, the
    // opponents action1 to action7.
    const FighterDef player = side(fighters["player"], 8, false);
    const FighterDef enemy = side(fighters["enemy"], 7, true);
    // Both calls append to lookPaths_, and checkPartColours takes the first entries for players
    // and the rest for opponents, so the players must be read first.
    c_.players = looks(root["players"], player, "players");
    c_.opponents = looks(root["opponents"], enemy, "opponents");
    c_.cheeringSound = root["sounds"]["cheering"].string();
    checkPartColours();
  }

 private:
  StagePlace place(const JsonAt& j) { return {vec3(j["position"]), vec3Or(j, "rotation")}; }

  void readRig(const JsonAt& rig) {
    for (auto& j : rig["skeleton"].elements()) {
      JointDef s;
      s.name = nonEmpty(j["name"]);
      s.parent = j["parent"].string();
      // Only joints already read are in the set, so a parent comes before its children in the
      // skeleton, and neither a cycle nor a joint that is its own parent can occur.
      if (!s.parent.empty() && !joints_.count(s.parent))
        j["parent"].fail("\"\" or the name of a joint listed before it");
      if (!joints_.insert(s.name).second) j["name"].fail("a joint name not used before");
      s.position = vec3(j["position"]);
      s.rotation = vec3Or(j, "rotation");
      c_.skeleton.push_back(s);
    }
    if (c_.skeleton.empty()) rig["skeleton"].fail("at least one joint");
    c_.head = ball(rig["head"]);
    c_.hand = ball(rig["hand"]);
    for (auto& j : rig["parts"].elements()) c_.parts.push_back(part(j));
  }

  BallDef ball(const JsonAt& j) {
    BallDef b;
    b.parent = j["parent"].string();
    if (!joints_.count(b.parent)) j["parent"].fail("the name of a joint of the skeleton");
    b.position = vec3(j["position"]);
    b.diameter = positive(j["diameter"]);
    b.collider = positive(j["collider"]);
    b.color = colourRef(j["color"]);
    return b;
  }

  PartDef part(const JsonAt& j) {
    PartDef p;
    p.name = nonEmpty(j["name"]);
    // Head, Hand and HeadParticles are taken although they are no joints. partNames_ holds the
    // rig's parts and, while a fighter is being read, that fighter's own as well.
    if (joints_.count(p.name) || p.name == "Head" || p.name == "Hand" || p.name == "HeadParticles" ||
        !partNames_.insert(p.name).second)
      j["name"].fail("a part name used by no other part or joint");
    p.parent = j["parent"].string();
    if (!joints_.count(p.parent) && p.parent != "Head" && p.parent != "Hand")
      j["parent"].fail("a joint of the skeleton, \"Head\" or \"Hand\"");
    p.shape = engine::readShape(j["shape"]);
    p.size = vec3(j["size"]);
    if (p.size.x <= 0 || p.size.y <= 0 || p.size.z <= 0) j["size"].fail("three sizes above 0");
    p.position = vec3(j["position"]);
    p.rotation = vec3Or(j, "rotation");
    p.color = colourRef(j["color"]);
    return p;
  }

  // A colour name is checked against both fighters' colours once they are read.
  std::string colourRef(const JsonAt& j) {
    const std::string s = nonEmpty(j);
    // A literal colour can be judged at once. A name has to wait with its path, because the rig is
    // read before the fighters that define the names.
    if (s[0] == '#') {
      if (!isHexColour(s)) j.fail("a colour \"#rrggbb\" or the name of a fighter colour");
    } else {
      colourUses_.emplace_back(j.path(), s);
    }
    return s;
  }

  // Every fighter colours the whole rig, so each defines every colour name
  // that the rig's parts use; a fighter's own parts need only its own.
  void checkPartColours() {
    for (auto& [path, name] : colourUses_) {
      for (std::size_t i = 0; i < lookPaths_.size(); ++i) {
        // lookPaths_ runs through the players and then the opponents: with 3 players, index 4
        // means opponents[1].
        const FighterDef& f = i < c_.players.size() ? c_.players[i] : c_.opponents[i - c_.players.size()];
        // The closing bracket in the path keeps "$.players[1]" from matching the parts of
        // "$.players[10]". A name used by another fighter's parts is neither own nor rig, so it is
        // not asked of this one.
        const bool own = path.rfind(lookPaths_[i] + ".parts", 0) == 0;
        const bool rig = path.rfind("$.rig.", 0) == 0;
        // substr(2) drops the leading "$.", so the message speaks of "players[0].colors".
        if ((own || rig) && !f.colors.count(name))
          throw ContentError(path + ": expected a colour that " + lookPaths_[i].substr(2) +
                             ".colors defines, found the text \"" + name + "\"");
      }
    }
  }

  static std::string nonEmpty(const JsonAt& j) {
    std::string s = j.string();
    if (s.empty()) j.fail("a text that is not empty");
    return s;
  }

  static std::vector<engine::Keyframe> keys(const JsonAt& j, float length) {
    std::vector<engine::Keyframe> out;
    // Lies below the lowest time allowed, so the first key passes the order check.
    float last = -1;
    for (auto& k : j.elements()) {
      const auto e = k.elements();
      if (e.size() != 4) k.fail("a key [time, x, y, z]");
      const float t = e[0].number();
      // The small margin lets a last key at the clip's end pass despite float rounding: for a
      // length of 0.5, a time of 0.50005 is accepted and 0.501 refused.
      if (t < 0 || t > length + 1e-4f) e[0].fail("a time from 0 to the clip's length " + nlohmann::json(length).dump());
      // Equal times are allowed, so 0, 0.5, 0.5 passes while 0, 0.5, 0.4 fails.
      if (t < last) e[0].fail("a time not before the previous key's");
      last = t;
      out.push_back({t, {e[1].number(), e[2].number(), e[3].number()}});
    }
    if (out.empty()) j.fail("at least one key");
    return out;
  }

  // The joint names are a parameter because fighter clips are checked against the skeleton, but
  // the camera's clips against its pivot alone.
  static engine::AnimationClip clip(const JsonAt& j, const std::set<std::string>& joints) {
    engine::AnimationClip c;
    c.name = nonEmpty(j["name"]);
    c.length = positive(j["length"]);
    c.hold = j.booleanOr("hold", false);
    c.loop = j.booleanOr("loop", false);
    for (auto& t : j["tracks"].elements()) {
      engine::JointTrack tr;
      tr.joint = t["joint"].string();
      if (!joints.count(tr.joint)) t["joint"].fail("the name of a joint of the rig");
      if (t.has("rotation")) tr.rotation = keys(t["rotation"], c.length);
      if (t.has("position")) tr.position = keys(t["position"], c.length);
      if (!t.has("rotation") && !t.has("position")) t.fail("a track with \"rotation\" or \"position\" keys");
      c.tracks.push_back(std::move(tr));
    }
    return c;
  }

  // One side's shared values: tags, portrait, sounds, strikes and, for the
  // opponent, the base strength every level scales.
  FighterDef side(const JsonAt& j, int strikes, bool opponent) {
    FighterDef f;
    f.portrait = j["portrait"].string();
    f.tag = nonEmpty(j["tag"]);
    f.handTag = nonEmpty(j["handTag"]);
    const JsonAt sounds = j["sounds"];
    f.hitSound = sounds["hit"].string();
    f.crySound = sounds["cry"].string();
    f.introSound = sounds.stringOr("intro", "");
    if (opponent) {
      f.TotalHealth = j["TotalHealth"].integer(1, 1000000);
      f.HighDamage = j["HighDamage"].integer(0, 1000000);
    }
    // Works on a copy of the shared library, so one side's own clips do not end up in the other
    // side's.
    auto lib = std::make_shared<engine::AnimationLibrary>(*shared_);
    for (auto& c : j["clips"].elements()) lib->add(clip(c, joints_));
    f.strikes = strikes;
    // Checks each number in turn, so a gap is caught while loading: with 7 strikes, a library that
    // lacks action4 is refused even if it holds action8.
    for (int i = 1; i <= strikes; ++i)
      if (!lib->has("action" + std::to_string(i)))
        j["clips"].fail("the strike clips \"action1\" to \"action" + std::to_string(strikes) +
                        "\" (here or in $.clips)");
    for (auto& name : reactionClips())
      if (!lib->has(name)) j["clips"].fail("a clip \"" + name + "\" (here or in $.clips)");
    // The fighters that looks copies from this side share this one library through a const
    // pointer.
    f.clips = std::move(lib);
    return f;
  }

  // The fighters of one side, each its side's values under a look of its own.
  std::vector<FighterDef> looks(const JsonAt& list, const FighterDef& base, const std::string& key) {
    std::vector<FighterDef> out;
    std::set<std::string> names;
    const auto entries = list.elements();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const JsonAt& j = entries[i];
      FighterDef f = base;
      f.name = nonEmpty(j["name"]);
      // Lookups go by name and return the first match, so a second entry with the same name could
      // never be reached. The set is local to the list, so a player and an opponent may share a
      // name.
      if (!names.insert(f.name).second) j["name"].fail("a fighter name used by no other " + key + " entry");
      const JsonAt colours = j["colors"];
      if (!colours.raw().is_object()) colours.fail("an object of colour names");
      for (auto& [name, value] : colours.raw().items()) {
        const JsonAt v = colours[name.c_str()];
        const std::string hex = v.string();
        if (!isHexColour(hex)) v.fail("a colour \"#rrggbb\"");
        f.colors[name] = engine::Color::fromHex(hex);
      }
      // Without a tint the portrait takes the fighter's "shirt" colour, or white when there is
      // none. This must follow the loop above, which fills the colours.
      f.tint = j.has("tint") ? engine::readColour(j["tint"]) : colourOr(f, "shirt");
      // A fighter's own parts need names of their own only beside the rig's.
      const std::set<std::string> rigParts = partNames_;
      if (j.has("parts"))
        for (auto& p : j["parts"].elements()) f.parts.push_back(part(p));
      // Going back to the rig's names lets two fighters each have a part called "Hair", while
      // neither can reuse the name of a rig part.
      partNames_ = rigParts;
      lookPaths_.push_back("$." + key + "[" + std::to_string(i) + "]");
      out.push_back(std::move(f));
    }
    if (out.empty()) list.fail("at least one fighter");
    return out;
  }

  static engine::Color colourOr(const FighterDef& f, const std::string& name) {
    auto it = f.colors.find(name);
    return it == f.colors.end() ? engine::Color{1, 1, 1, 1} : it->second;
  }

  void readCamera(const JsonAt& j) {
    CameraDef& cam = c_.camera;
    cam.position = vec3(j["position"]);
    cam.pivot = nonEmpty(j["pivot"]);
    const JsonAt main = j["mainCamera"];
    cam.mainCamera = place(main);
    cam.fieldOfView = main["fieldOfView"].number(1, 179);
    auto lib = std::make_shared<engine::AnimationLibrary>();
    for (auto& c : j["clips"].elements()) lib->add(clip(c, {cam.pivot}));
    for (const char* name : {"Player", "Enemy"})
      if (!lib->has(name)) j["clips"].fail(std::string("a clip \"") + name + "\"");
    cam.clips = std::move(lib);
  }

  FighterContent& c_;
  std::set<std::string> joints_;
  std::set<std::string> partNames_;
  std::vector<std::pair<std::string, std::string>> colourUses_;  // (path, name)
  std::vector<std::string> lookPaths_;                           // "$.players[0]", ... then the opponents'
  std::shared_ptr<engine::AnimationLibrary> shared_;
};

// No fallback: without fighters there is no duel to build.
engine::ContentSlot<FighterContent> slot("fighters.json", readFighterContent, nullptr);

}  // namespace

bool readFighterContent(const std::string& file, FighterContent& out, std::string& error) {
  return engine::readContentFile(file, out, error, [&](const JsonAt& root, FighterContent& c) {
    c.file = file;
    Reader(c).read(root);
  });
}

bool loadFighterContent(std::string& error) { return slot.load(error); }

namespace {
// Returns a reference into the list, which is good only as long as the content stays in place.
// front() needs at least one entry; looks refuses an empty list, so content that was read has one.
const FighterDef& named(const std::vector<FighterDef>& list, const std::string& name) {
  for (const FighterDef& f : list)
    if (f.name == name) return f;
  return list.front();
}
// Lets a caller tell a real match from the first fighter that named gives for an unknown name.
bool holds(const std::vector<FighterDef>& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&](const FighterDef& f) { return f.name == name; });
}
}  // namespace

const FighterDef& FighterContent::player(const std::string& name) const { return named(players, name); }
const FighterDef& FighterContent::opponent(const std::string& name) const { return named(opponents, name); }
bool FighterContent::hasPlayer(const std::string& name) const { return holds(players, name); }
bool FighterContent::hasOpponent(const std::string& name) const { return holds(opponents, name); }

const FighterContent* fighterContent() { return slot.get(); }

}  // namespace scenes
