#include "engine/render.h"

#include "engine/engine.h"

namespace engine {

std::unique_ptr<Component> MeshRenderer::clone() const {
  auto c = std::make_unique<MeshRenderer>();
  c->shape = shape;
  c->size = size;
  c->offset = offset;
  c->color = color;
  return c;
}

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
