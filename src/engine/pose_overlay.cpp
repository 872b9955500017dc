/*
 * Saves an object's local transform or a camera's field of view before its first change in a
 * frame, writes the change straight into the live object, and puts the saved values back in
 * restore(). of() creates the overlay on first use and registers the FrameStart system that
 * restores it. Entries hold object ids, not pointers, so an object gone by then is simply skipped.
 */
#include "engine/pose_overlay.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/run_objects.h"

namespace engine {

PoseOverlay& PoseOverlay::of(Engine& engine) {
  PoseOverlay* o = engine.runObjects().find<PoseOverlay>();
  if (!o) {
    o = &engine.runObjects().emplace<PoseOverlay>();
    engine.ensureSystem("pose-overlay", Phase::FrameStart, [](Engine& e) {
      if (PoseOverlay* p = e.runObjects().find<PoseOverlay>()) p->restore(e);
    });
  }
  return *o;
}

void PoseOverlay::remember(GameObject& o) {
  const std::uint64_t id = o.id();
  // A second entry would hold an already changed pose. From x 5, moves of 1 and 2 reach 8, and the
  // one entry still brings back 5.
  if (std::any_of(saved_.begin(), saved_.end(), [id](const Saved& s) { return s.id == id; })) return;
  const Transform& t = o.transform();
  saved_.push_back({id, t.localPosition, t.localRotation, t.localScale});
}

void PoseOverlay::move(GameObject& o, const Vec3& localOffset) {
  remember(o);
  o.transform().localPosition += localOffset;
}

void PoseOverlay::turn(GameObject& o, const Quat& localTurn) {
  remember(o);
  // Normalizing keeps rounding errors from building up over several turns in one frame.
  o.transform().localRotation = (o.transform().localRotation * localTurn).normalized();
}

void PoseOverlay::scale(GameObject& o, const Vec3& factors) {
  remember(o);
  o.transform().localScale = o.transform().localScale.mul(factors);
}

void PoseOverlay::place(GameObject& o, const Vec3& worldPosition, const Quat& worldRotation) {
  remember(o);
  o.transform().setPosition(worldPosition);
  o.transform().setRotation(worldRotation);
}

void PoseOverlay::fieldOfView(Camera& camera, float degrees) {
  const std::uint64_t id = camera.gameObject().id();
  // Only the first value is kept here too, so repeated calls cannot replace the original angle.
  if (std::none_of(views_.begin(), views_.end(), [id](const View& v) { return v.id == id; }))
    views_.push_back({id, camera.fieldOfView});
  camera.fieldOfView = degrees;
}

void PoseOverlay::restore(Engine& engine) {
  // Newest first, so an object changed twice ends where it began.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
    if (GameObject* o = engine.byId(it->id)) {
      o->transform().localPosition = it->position;
      o->transform().localRotation = it->rotation;
      o->transform().localScale = it->scale;
    }
  for (const View& v : views_)
    if (GameObject* o = engine.byId(v.id))
      if (auto* c = o->getComponent<Camera>()) c->fieldOfView = v.fieldOfView;
  // Emptied so that the next change to an object records its pose afresh.
  saved_.clear();
  views_.clear();
}

}  // namespace engine
