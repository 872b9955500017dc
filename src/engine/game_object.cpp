/*
 * Keeps the object tree and decides when components hear that they are shown or hidden. Showing,
 * hiding, re-parenting and attaching each move the engine's activation stamp on, which makes every
 * cached activeInHierarchy() stale. A flip in visibility then travels down through
 * activationChanged, except while the engine is building objects.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::uint64_t id, std::string n)
    : name(std::move(n)), engine_(&engine), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  // A new object's stamp is 0 and the engine's starts at 1, so the first call computes the answer.
  if (activeStamp_ == engine_->activationStamp_) return activeCache_;
  const bool on = active_ && (!parent_ || parent_->activeInHierarchy());
  activeStamp_ = engine_->activationStamp_;
  activeCache_ = on;
  return on;
}

void GameObject::setActive(bool on) {
  if (active_ == on) return;
  // Under a hidden parent only the flag changes; nothing became visible or invisible, so no
  // component is told.
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  active_ = on;
  ++engine_->activationStamp_;
  if (parentActive && !destroying_) activationChanged(on);
}

// The visibility in the hierarchy of this object and of those children that
// follow it has flipped.
void GameObject::activationChanged(bool nowActive) {
  if (engine_->building_ > 0) return;  // the builder's end wakes what is shown
  if (nowActive) {
    engine_->awakeAndEnable(*this);
  } else {
    // Walked by index because onDisable may attach a component, and growing the vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->onDisable();
      }
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_) children_[i]->activationChanged(nowActive);
}

void GameObject::setParent(GameObject* p, bool keepWorld) {
  if (p == parent_ || p == this) return;
  // Placement and visibility are read before relinking, while the old parent still determines
  // them.
  const Vec3 pos = transform_.position();
  const Quat rot = transform_.rotation();
  const bool wasActive = activeInHierarchy();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = p;
  // Must precede the second activeInHierarchy() below, which would otherwise return the answer
  // cached for the old parent.
  ++engine_->activationStamp_;
  if (p) {
    p->children_.push_back(this);
    // A child moved under a persistent root survives loads with it.
    persistent_ = p->persistent_;
  }
  if (keepWorld) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
  }
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && active_ && !destroying_) activationChanged(nowActive);
}

GameObject* GameObject::findChild(const std::string& childName) const {
  for (auto* c : children_) {
    if (c->name == childName && !c->destroying_) return c;
    if (auto* found = c->findChild(childName)) return found;
  }
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  raw->attached();
  // The new component may override a hook that the earlier ones left idle.
  idleHooks_ = 0;
  ++engine_->activationStamp_;  // a new component waits for its start
  engine_->pendingStart_.push_back(raw);
  if (engine_->building_ == 0 && activeInHierarchy()) {
    raw->awoken_ = true;
    raw->awake();
    // Checked after awake(), which may itself have switched the component off or already led to
    // its onEnable.
    if (raw->enabled_ && !raw->enableCalled_ && !raw->destroyed_) {
      raw->enableCalled_ = true;
      raw->onEnable();
    }
  }
}

void GameObject::collectSubtree(std::vector<GameObject*>& out) {
  out.push_back(this);
  for (auto* c : children_) c->collectSubtree(out);
}

}  // namespace engine
