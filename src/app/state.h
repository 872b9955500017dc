#pragma once
// The driver's `state` line: one JSON object with the scene, the clocks, a
// section per subsystem and every listed object of the loaded scene.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine { class Engine; }

namespace app {

using Json = nlohmann::ordered_json;

class StateSections {
 public:
  // A section that answers null is left out of the line.
  static void add(const std::string& key, std::function<Json(engine::Engine&)> section);
  static Json build(engine::Engine& engine);
};

// The named objects of the scene with a UI widget or marked as listed.
Json objectsState(engine::Engine& engine);

}  // namespace app
