/*
 * Holds the registered resets in a function-local static, so registration works during static
 * initialisation, whichever file comes first.
 */
#include "engine/static_state.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void StaticState::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void StaticState::resetAll() {
  for (auto& r : resets()) r();
}

}  // namespace engine
