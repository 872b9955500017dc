#pragma once
// Stars for a won duel, and where they show: once the duel's win panel is up
// the level's stars are worked out from how the duel went, kept if they beat
// the level's best (LevelStars), and the card's star row lights as many as
// this win earned. A replay can raise a level's stars, never lower them.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// One star for the win, one for ending it with at least half the health,
// one for a quick knock-out: within one slap more than a duel of full-power
// slaps would have needed.
struct DuelForStars {
  int healthLeft = 0, fullHealth = 0;
  int slaps = 0;
  int opponentHealth = 0, fullPower = 0;
};
int starsForWin(const DuelForStars& duel);

class LevelStarsAward : public engine::Component {
 public:
  engine::GameObject* completePannel = nullptr;  // the duel's win panel
  // The star rows of the win cards, each left to right.
  std::vector<std::array<engine::Image*, 3>> rows;
  engine::Color earned, missing;

  void update() override;
  // The stars this duel earned, 0 until its win panel has come up.
  int earnedNow() const { return earned_; }

 private:
  int earned_ = 0;
};
