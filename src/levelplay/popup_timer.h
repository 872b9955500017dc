#pragma once
// A pop-up that goes away by itself: each time its object is shown it stays
// for `seconds` of real time (so also while the game is frozen behind an end
// dialog), then hides. Showing it again starts the time over.
#include "engine/engine.h"

namespace levelplay {

class PopupTimer : public engine::Component {
 public:
  double seconds = 2.0;

  void onEnable() override;

 private:
  engine::Routine hideLater();
};

}  // namespace levelplay
