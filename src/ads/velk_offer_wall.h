#pragma once
// The rewarded-video offer panel. It is offered at most once per run of the
// app (GameManager's SessionAd) and no sooner than 2 s after its scene starts;
// for now the check ends after its wait and the panel stays hidden.
#include <cstdint>

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class GameObject;
}

class Velk_OfferWall : public engine::Component {
 public:
  bool EnabeOfferWall = false;
  engine::GameObject* OfferWall = nullptr;
  std::int32_t SequenceID = 0;

  void start() override;
  void ShowRewardedVideo();
  // Whether the check sequence was started (tests).
  bool checkStarted() const { return checkStarted_; }

 private:
  engine::Routine CheckOffer();
  // The offer was taken: remembered for the run, panel hidden. Not called yet.
  void OfferCompleted();
  bool checkStarted_ = false;
};
