#pragma once
// The splash screen's controller: at its start it puts the game into a
// running state and loads the saved progress, once per run of the app.
#include "engine/component.h"

class SplashBoot : public engine::Component {
 public:
  void start() override;
};
