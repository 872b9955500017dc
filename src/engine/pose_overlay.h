#pragma once
// Moves that exist only in the picture: a breathing chest, a head snapping
// from a blow, a camera gliding round the fighters. Presentation writes them
// in lateUpdate, over the pose the game and the animators made; the engine
// draws the frame with them and puts every moved object back exactly as it
// was at the start of the next frame, before any rule, physics step or
// animator runs. So colliders, turn times and the outcome never see them,
// and a duel plays the same frames with them or without.
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine {

class Camera;
class Engine;
class GameObject;

class PoseOverlay {
 public:
  // The run's overlay (kept with the engine's per-run objects).
  static PoseOverlay& of(Engine& engine);

  // Each adds to the object's local placement as it is now; the first change
  // to an object in a frame remembers where it was.
  void move(GameObject& o, const Vec3& localOffset);
  void turn(GameObject& o, const Quat& localTurn);  // after its own rotation
  void scale(GameObject& o, const Vec3& factors);
  // Puts the object at a world place and rotation for this frame.
  void place(GameObject& o, const Vec3& worldPosition, const Quat& worldRotation);
  void fieldOfView(Camera& camera, float degrees);

  // Everything back as it was (the frame-start hook calls it).
  void restore(Engine& engine);
  bool empty() const { return saved_.empty() && views_.empty(); }

 private:
  struct Saved {
    std::uint64_t id;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  struct View {
    std::uint64_t id;
    float fieldOfView;
  };
  void remember(GameObject& o);
  std::vector<Saved> saved_;
  std::vector<View> views_;
};

}  // namespace engine
