#pragma once
// The platform's full-screen overlays (adverts, alert dialogs, the review
// prompt) own input one at a time: the newest shown one takes it, and when it
// goes the one under it gets it back. One stack per run, kept with the run's
// services.
#include <cstdint>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace platform {

class OverlayStack {
 public:
  explicit OverlayStack(engine::Engine& engine) : engine_(engine) {}
  OverlayStack(const OverlayStack&) = delete;
  OverlayStack& operator=(const OverlayStack&) = delete;

  void push(engine::GameObject& root);
  // Forgets the overlay (it is about to be destroyed) and hands input to the one under it.
  void remove(engine::GameObject& root);
  void clear();

 private:
  void handOver();

  engine::Engine& engine_;
  std::vector<std::uint64_t> ids_;
};

}  // namespace platform
