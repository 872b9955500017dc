#pragma once
// How well a tap caught the meter: the closer to its middle, the harder the
// slap, and the call-out over the opponent's head says so.
#include <string>

namespace duel {

enum class StrikeRating { Perfect, Great, Good, Weak };

// The rating of a strike fired with the meter at `meter` (0..1, strongest at 0.5).
StrikeRating rateMeter(float meter);

// "PERFECT!", "GREAT!", "GOOD", "WEAK".
std::string callOut(StrikeRating rating);

}  // namespace duel
