/*
 * Tracks overlays by id and looks each one up at hand-over, so one that went away without remove()
 * is skipped.
 */
#include "platform/overlay_stack.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui.h"

namespace platform {

void OverlayStack::handOver() {
  while (!ids_.empty()) {
    engine::GameObject* top = engine_.byId(ids_.back());
    if (top && !top->destroying()) {
      engine_.uiInput().setModal(top);
      return;
    }
    // Gone or being destroyed: its id is dropped for good and the next one down is tried.
    ids_.pop_back();
  }
  engine_.uiInput().setModal(nullptr);
}

void OverlayStack::push(engine::GameObject& root) {
  ids_.push_back(root.id());
  engine_.uiInput().setModal(&root);
}

void OverlayStack::remove(engine::GameObject& root) {
  // Erases every occurrence, so an overlay pushed twice needs one call.
  ids_.erase(std::remove(ids_.begin(), ids_.end(), root.id()), ids_.end());
  handOver();
}

void OverlayStack::clear() {
  ids_.clear();
  engine_.uiInput().setModal(nullptr);
}

}  // namespace platform
