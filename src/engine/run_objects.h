#pragma once
// Per-run objects of the layers above the engine (the platform's services, for
// one): the engine cannot name their types, so it keeps them by type here and
// ends them with the run. One object per type; they end newest first.
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class RunObjects {
 public:
  RunObjects() = default;
  RunObjects(const RunObjects&) = delete;
  RunObjects& operator=(const RunObjects&) = delete;
  ~RunObjects() { clear(); }

  template <class T>
  T* find() const {
    for (const Slot& s : slots_)
      if (s.key == key<T>()) return static_cast<T*>(s.object.get());
    return nullptr;
  }
  // The run's T, made with its defaults when it has none yet.
  template <class T>
  T& get() {
    if (T* t = find<T>()) return *t;
    return emplace<T>();
  }
  // Replaces the run's T, if it has one (the old one ends first).
  template <class T, class... Args>
  T& emplace(Args&&... args) {
    erase<T>();
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *object;
    slots_.push_back({key<T>(), Owned(object.release(), [](void* p) { delete static_cast<T*>(p); })});
    return ref;
  }
  template <class T>
  void erase() {
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
      if (it->key == key<T>()) {
        // Out of the list before it ends, so that its destructor finds no T.
        Owned gone = std::move(it->object);
        slots_.erase(it);
        return;
      }
  }
  // Ends them all, newest first.
  void clear() {
    while (!slots_.empty()) {
      Owned gone = std::move(slots_.back().object);
      slots_.pop_back();
    }
  }

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;
  struct Slot {
    const void* key;
    Owned object;
  };
  template <class T>
  static const void* key() {
    static const char tag = 0;
    return &tag;
  }
  std::vector<Slot> slots_;
};

}  // namespace engine
