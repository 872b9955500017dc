#pragma once
// What the 3D view shows: shapes with colours, cameras and hit bursts. The
// backend draws them; headless they are plain data.
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/screen.h"

namespace engine {

enum class Shape { Sphere, Capsule, Box, Plane, Cylinder };

// A shape of `size` (full extents in local units) centred on the object,
// shifted by `offset`.
class MeshRenderer : public Component {
 public:
  Shape shape = Shape::Box;
  Vec3 size{1, 1, 1};
  Vec3 offset{};
  Color color{0.8f, 0.8f, 0.8f, 1};
  std::unique_ptr<Component> clone() const override;
};

// The shown camera with the highest depth draws the view.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees, as seen on the 9:16 reference screen
  // The vertical field of view for a view of this width / height: a screen
  // narrower than 9:16 opens it up so the sides of the stage stay in view.
  float fieldOfViewFor(float aspect) const;
  float nearClip = 0.1f, farClip = 200;
  int depth = 0;
  Color background{0.45f, 0.62f, 0.85f, 1};
  // A brief shake (haptics stand-in); real seconds left.
  double shakeUntil = 0;
  // Where the game shakes the view to for a moment (a landed blow), in the
  // camera's own axes; added to its position when drawn, never moved by it.
  Vec3 shakeOffset{};
  // Where a world point shows on the screen, in layout units, as the view is
  // drawn full-screen; false when it lies behind the camera.
  bool toScreen(const Vec3& world, const Screen& screen, float& x, float& y) const;
  // The camera that draws the view: the shown one with the highest depth.
  static Camera* active(const Engine& engine);
  void attached() override;
  std::unique_ptr<Component> clone() const override;
};

// A burst of particles that flies out from the object when it is created.
class ParticleBurst : public Component {
 public:
  int count = 24;
  float speed = 2.5f;
  float lifetime = 0.6f;
  float particleSize = 0.06f;
  Color color{1, 0.85f, 0.3f, 1};
  double bornAt = -1;  // scaled time the burst started
  void start() override;
  std::unique_ptr<Component> clone() const override;
};

}  // namespace engine
