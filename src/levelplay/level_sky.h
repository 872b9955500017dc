#pragma once
// The sky colour of a level's environment: when the environment is shown,
// every camera of the scene clears to it.
#include "engine/component.h"
#include "engine/math.h"

namespace levelplay {

class LevelSky : public engine::Component {
 public:
  engine::Color sky{0.45f, 0.62f, 0.85f, 1};
  void onEnable() override;
};

}  // namespace levelplay
