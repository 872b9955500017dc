#pragma once
// How well a tap caught the meter: the closer to its middle, the harder the
// slap, and the call-out over the opponent's head says so.
#include <string>

namespace duel {

enum class StrikeRating { Perfect, Great, Good, Weak };

// How far from the middle (kMeterPeak) each rating reaches; past the good band a
// strike is weak. The meter draws its zones from the same numbers.
inline constexpr float kPerfectReach = 0.05f, kGreatReach = 0.15f, kGoodReach = 0.30f;

// The rating of a strike fired with the meter at `meter` (0..1, strongest at 0.5).
StrikeRating rateMeter(float meter);

// "PERFECT!", "GREAT!", "GOOD", "WEAK".
std::string callOut(StrikeRating rating);

}  // namespace duel
