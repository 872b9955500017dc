#pragma once
// The result card's coins counting up: the reward from nothing and the total
// from what it was before the reward, together, easing out over a moment of
// real time. Only what is drawn counts (the labels' shown stand-in); their
// texts hold the final numbers all along. With Reduce motion, or on a label
// that is not a plain number, the final number shows at once.
#include "engine/ui.h"

namespace levelplay {

class CoinCountUp {
 public:
  static constexpr double kSeconds = 0.7;

  // Once a frame, after the labels were written: `reward` and `total` are
  // the card's labels up now (null: none), `dt` the frame's real time. The
  // count starts when a card comes up and carries on when another card takes
  // its place; it is left off the labels once it ends or the card goes.
  void update(engine::Text* reward, engine::Text* total, double dt, bool reduceMotion);

 private:
  void leave();

  engine::Text* reward_ = nullptr;
  engine::Text* total_ = nullptr;
  double elapsed_ = 0;
  bool up_ = false;
};

}  // namespace levelplay
