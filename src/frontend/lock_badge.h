#pragma once
// Shows a lock picture over a control while the control cannot be pressed:
// a shut level button, the play button of a locked fighter.
#include "engine/component.h"
#include "engine/ui.h"

class LockBadge : public engine::Component {
 public:
  engine::Button* watched = nullptr;
  engine::GameObject* badge = nullptr;
  void lateUpdate() override {
    if (watched && badge) badge->setActive(!watched->interactable);
  }
};
