/*
 * Covers the view components' work apart from drawing: copying them, choosing the active camera,
 * projecting world points and timing bursts. Cameras enter the engine's list in attached(), and
 * active() picks from it. toScreen() uses fieldOfViewFor(), so its points match the widened view
 * of a narrow screen.
 */
#include "engine/render.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

std::unique_ptr<Component> MeshRenderer::clone() const {
  auto c = std::make_unique<MeshRenderer>();
  c->shape = shape;
  c->size = size;
  c->offset = offset;
  c->color = color;
  return c;
}

float Camera::fieldOfViewFor(float aspect) const {
  const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
  constexpr float kReferenceAspect = 9.0f / 16.0f;
  if (aspect <= 0 || aspect >= kReferenceAspect) return fov;
  // Scales the tangent of the half angle, which keeps the horizontal extent of the reference
  // screen. At 60 degrees and aspect 0.5, tan 30 * 1.125 is about 0.65, giving roughly 66 degrees.
  const float half = std::atan(std::tan(fov * kDegToRad * 0.5f) * kReferenceAspect / aspect);
  return std::min(179.0f, 2.0f * half / kDegToRad);
}

bool Camera::toScreen(const Vec3& world, const Screen& screen, float& x, float& y) const {
  // The conjugate undoes the camera's rotation, leaving z as the depth along its view. Points at
  // or before the near plane return false with x and y untouched.
  const Vec3 local = transform().rotation().conjugate().rotate(world - transform().position());
  if (local.z <= nearClip) return false;
  const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
  const float aspect = w / std::max(1.0f, h);
  const float f = 1.0f / std::tan(fieldOfViewFor(aspect) * kDegToRad * 0.5f);
  const float ndcX = f / aspect * local.x / local.z, ndcY = f * local.y / local.z;
  // Y is flipped because rows count downwards: ndcY 1 becomes row 0.
  screen.toUnits((ndcX + 1) * 0.5f * w, (1 - ndcY) * 0.5f * h, x, y);
  return true;
}

// Null when no camera qualifies.
Camera* Camera::active(const Engine& engine) {
  Camera* best = nullptr;
  for (auto* c : engine.cameras())
    if (c->isActiveAndEnabled() && !c->gameObject().destroying() && (!best || c->depth > best->depth)) best = c;
  return best;
}

void Camera::attached() {
  // Objects are numbered as they are made and kept in that order, so a camera
  // goes after every camera of an older or the same object: among cameras of
  // equal depth the first found still wins.
  auto& list = engine().cameras_;
  const auto id = gameObject().id();
  list.insert(std::upper_bound(list.begin(), list.end(), id,
                               [](std::uint64_t i, const Camera* c) { return i < c->gameObject().id(); }),
              this);
}

// The shake fields are left out, so a copy starts at rest.
std::unique_ptr<Component> Camera::clone() const {
  auto c = std::make_unique<Camera>();
  c->fieldOfView = fieldOfView;
  c->nearClip = nearClip;
  c->farClip = farClip;
  c->depth = depth;
  c->background = background;
  return c;
}

void ParticleBurst::start() { bornAt = engine().time(); }

// bornAt is not copied; the clone's own start() sets it.
std::unique_ptr<Component> ParticleBurst::clone() const {
  auto c = std::make_unique<ParticleBurst>();
  c->count = count;
  c->speed = speed;
  c->lifetime = lifetime;
  c->particleSize = particleSize;
  c->color = color;
  return c;
}

}  // namespace engine
