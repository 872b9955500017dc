#pragma once
// The driver's `state` line: one JSON object with the scene, the clocks, a
// section per subsystem and every listed object of the loaded scene.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

using Json = nlohmann::ordered_json;

// The sections of one run's state line, in the order they were added.
class StateSections {
 public:
  using Section = std::function<Json(engine::Engine&)>;
  // A section that answers null is left out of the line; a key added again
  // keeps its place and takes the new section.
  void add(const std::string& key, Section section);
  Json build(engine::Engine& engine) const;

 private:
  std::vector<std::pair<std::string, Section>> sections_;
};

// The names of the buttons a finger (or the keyboard's focus) can press now.
Json touchableState(engine::Engine& engine);

// The named objects of the scene with a UI widget or marked as listed.
Json objectsState(engine::Engine& engine);

}  // namespace app
