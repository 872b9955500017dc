#include "duel/strike_rating.h"

#include <cmath>

#include "duel/power_meter.h"

namespace duel {

// Shares of the full strength: at least 95 % is perfect, 85 % great, 70 % good.
// The meter steps by kMeterStep, so each band holds a few of its stops on either side.
StrikeRating rateMeter(float meter) {
  const float off = std::fabs(meter - kMeterPeak);
  if (off <= kPerfectReach) return StrikeRating::Perfect;
  if (off <= kGreatReach) return StrikeRating::Great;
  if (off <= kGoodReach) return StrikeRating::Good;
  return StrikeRating::Weak;
}

std::string callOut(StrikeRating rating) {
  switch (rating) {
    case StrikeRating::Perfect: return "PERFECT!";
    case StrikeRating::Great: return "GREAT!";
    case StrikeRating::Good: return "GOOD";
    case StrikeRating::Weak: return "WEAK";
  }
  return "";
}

}  // namespace duel
