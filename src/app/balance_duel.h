#pragma once
// One duel of the balance report, played in this process through the
// engine's frames exactly as the game runs it headless: the gameplay scene
// of the record's level, the game's own opponent, and a simulated player who
// presses the screen's buttons: the boosts the coins buy, if asked, once the
// duel screen opens, and the tap surface when the meter reads where the
// player aims.
#include <cstdint>

#include "app/duel_start.h"

namespace app {

// A player's skill: where on the meter they aim (this far from the peak,
// early or late) and how much their tap scatters about that aim (standard
// deviation), in meter units (the meter runs 0..1, the peak is 0.5).
struct Skill {
  const char* name;
  float offset;
  float jitter;
};

enum class Outcome : std::int32_t { Won, KnockedOut, TimeUp, Unfinished };

struct DuelResult {
  Outcome outcome = Outcome::Unfinished;
  std::int32_t turns = 0;                          // the player's strikes
  double seconds = 0;                              // game time from the scene's start to the end panel
  std::int32_t payout = 0;                         // coins the duel paid
  std::int32_t spent = 0;                          // coins spent on boosts before it
  std::int32_t playerHealth = 0, playerPower = 0;  // full strength the duel was fought with
  std::int32_t opponentHealth = 0, lowDamage = 0, highDamage = 0;
  std::int32_t timeLimit = 0;  // seconds; 0: none
  std::int32_t levels = 0;     // levels in the content
  Progress after;
};

// Plays one duel from `progress` with a fresh run's class state. The seed
// drives the game's random numbers and, apart, the player's aim.
DuelResult playBalanceDuel(const Progress& progress, const Skill& skill, bool buyBoosts, std::uint64_t seed);

}  // namespace app
