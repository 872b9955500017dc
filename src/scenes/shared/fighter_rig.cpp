/*
 * Turns one fighter's content into a tree of engine objects and returns pointers to those a caller
 * works with. The skeleton's joints are built first and kept in a map by content name. The head
 * and hand balls hang on them and join the same map, where the coloured parts, shared ones before
 * the fighter's own, then find their parents. The animator gets the same prefix the objects are
 * named with.
 */
#include "scenes/shared/fighter_rig.h"

#include <map>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/render.h"

namespace scenes {
namespace {

// A reference starting with '#' is read as a hex colour; any other is a name in the fighter's own
// colours. An unknown or empty name gives a default Color, not an error.
engine::Color colourOf(const FighterDef& f, const std::string& ref) {
  if (!ref.empty() && ref[0] == '#') return engine::Color::fromHex(ref);
  auto it = f.colors.find(ref);
  return it == f.colors.end() ? engine::Color{} : it->second;
}

void place(engine::GameObject& o, const engine::Vec3& position, const engine::Vec3& rotation) {
  o.transform().localPosition = position;
  o.transform().localRotation = engine::Quat::euler(rotation);
}

engine::MeshRenderer& shape(engine::GameObject& o, engine::Shape s, const engine::Vec3& size, engine::Color colour) {
  auto& m = o.addComponent<engine::MeshRenderer>();
  m.shape = s;
  m.size = size;
  m.color = colour;
  return m;
}

}  // namespace

FighterRig buildFighterRig(engine::Engine& e, const FighterContent& c, const FighterDef& f, const std::string& rootName,
                           const std::string& prefix, const StagePlace& stage, bool duel) {
  FighterRig rig;
  engine::GameObject& root = e.create(rootName);
  if (duel) root.tag = f.tag;  // the duel looks its fighters up by tag
  root.listed = true;
  place(root, stage.position, stage.rotation);
  rig.root = &root;

  std::map<std::string, engine::GameObject*> joints;
  for (const JointDef& j : c.skeleton) {
    // An empty parent hangs the joint on the root. A named parent must stand earlier in the
    // skeleton, because at() throws for a joint not built yet.
    engine::GameObject* parent = j.parent.empty() ? &root : joints.at(j.parent);
    engine::GameObject& o = e.create(prefix + j.name, parent);
    place(o, j.position, j.rotation);
    joints[j.name] = &o;
  }

  auto ball = [&](const BallDef& b, const std::string& name) -> engine::GameObject& {
    engine::GameObject& o = e.create(prefix + name, joints.at(b.parent));
    o.listed = true;
    place(o, b.position, {});
    shape(o, engine::Shape::Sphere, {b.diameter, b.diameter, b.diameter}, colourOf(f, b.color));
    if (duel) o.addComponent<engine::SphereCollider>(engine::Vec3{}, b.collider);
    // From here on a part can name the ball as its parent, just like a joint.
    joints[name] = &o;
    return o;
  };
  rig.head = &ball(c.head, "Head");
  rig.hand = &ball(c.hand, "Hand");
  if (duel) rig.hand->tag = f.handTag;

  engine::GameObject& fx = e.create(prefix + "HeadParticles", rig.head);
  fx.listed = true;
  rig.headFx = &fx;

  auto addPart = [&](const PartDef& p) {
    engine::GameObject& o = e.create(prefix + p.name, joints.at(p.parent));
    place(o, p.position, p.rotation);
    shape(o, p.shape, p.size, colourOf(f, p.color));
  };
  for (const PartDef& p : c.parts) addPart(p);
  for (const PartDef& p : f.parts) addPart(p);

  auto& animator = root.addComponent<engine::Animator>();
  animator.jointPrefix = prefix;
  animator.setLibrary(f.clips);
  rig.animator = &animator;
  rig.audio = &root.addComponent<engine::AudioSource>();
  return rig;
}

}  // namespace scenes
