/*
 * Turns the engine's recent announcements into a JSON array of at most eight texts.
 */
#include "app/announcements_state.h"

#include "engine/announcements.h"
#include "engine/engine.h"

namespace app {

Json spokenState(engine::Engine& e) {
  const auto& lines = e.announcements().recent();
  if (lines.empty()) return nullptr;
  constexpr std::size_t kShown = 8;
  Json j = Json::array();
  // With 11 lines this starts at 3; the size test keeps the unsigned subtraction from wrapping.
  for (std::size_t i = lines.size() > kShown ? lines.size() - kShown : 0; i < lines.size(); ++i)
    j.push_back(lines[i].text);
  return j;
}

}  // namespace app
