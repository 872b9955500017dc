#pragma once
// The platform's full-screen overlays (adverts, alert dialogs, the review
// prompt) own input one at a time: the newest shown one takes it, and when it
// goes the one under it gets it back.
namespace engine { class GameObject; }

namespace platform {

class OverlayStack {
 public:
  static void push(engine::GameObject& root);
  // Forgets the overlay (it is about to be destroyed) and hands input to the one under it.
  static void remove(engine::GameObject& root);
  static void clear();
};

}  // namespace platform
