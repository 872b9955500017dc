#include "platform/overlay_stack.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"

namespace platform {
namespace {
std::vector<std::uint64_t>& stack() {
  static std::vector<std::uint64_t> s;
  return s;
}

void handOver() {
  engine::Engine* e = engine::Engine::current();
  auto& s = stack();
  while (!s.empty()) {
    engine::GameObject* top = e ? e->byId(s.back()) : nullptr;
    if (top && !top->destroying()) {
      e->uiInput().setModal(top);
      return;
    }
    s.pop_back();
  }
  if (e) e->uiInput().setModal(nullptr);
}
}  // namespace

void OverlayStack::push(engine::GameObject& root) {
  stack().push_back(root.id());
  root.engine().uiInput().setModal(&root);
}

void OverlayStack::remove(engine::GameObject& root) {
  auto& s = stack();
  s.erase(std::remove(s.begin(), s.end(), root.id()), s.end());
  handOver();
}

void OverlayStack::clear() {
  stack().clear();
  if (engine::Engine* e = engine::Engine::current()) e->uiInput().setModal(nullptr);
}

}  // namespace platform
