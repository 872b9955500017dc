#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/transform.h"

namespace engine {

class Engine;

class GameObject {
 public:
  GameObject(Engine& engine, std::uint64_t id, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag;
  // Listed in the driver's state even without a UI widget (a field refers to it).
  bool listed = false;

  std::uint64_t id() const { return id_; }
  Engine& engine() const { return *engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Shows or hides the object; components of objects whose visibility changes get onEnable/onDisable.
  void setActive(bool on);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // keepWorld keeps the world placement, otherwise the local values stay.
  void setParent(GameObject* parent, bool keepWorld = true);
  // Depth-first search of the descendants by name.
  GameObject* findChild(const std::string& childName) const;

  bool persistent() const { return persistent_; }
  bool destroying() const { return destroying_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren() const {
    if (auto* t = getComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->getComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Component;
  void attach(std::unique_ptr<Component> c);
  void activationChanged(bool nowActive);
  void collectSubtree(std::vector<GameObject*>& out);

  Engine* engine_;
  std::uint64_t id_;
  // activeInHierarchy() as of the engine's activation stamp; every show, hide
  // or re-parenting moves the stamp on.
  mutable std::uint64_t activeStamp_ = 0;
  mutable bool activeCache_ = false;
  std::uint8_t idleHooks_ = 0;  // hooks that none of its components override
  Transform transform_;
  bool active_ = true;
  bool persistent_ = false;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
