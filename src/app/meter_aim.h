#pragma once
// When a simulated player taps: the power meter sweeps 0..1 in steps of 0.03
// and is strongest in the middle, so a player aims at a point of it and taps
// once the meter reads close enough to that point.
#include <cmath>

namespace app {

// The middle of the meter: the full strength of the strike.
inline constexpr float kMeterPeak = 0.5f;
// Half a meter step: the reading nearest any aim is at most this far from it.
inline constexpr float kHalfMeterStep = 0.0151f;

inline bool meterAt(float meter, float aim, float tolerance) { return std::fabs(meter - aim) <= tolerance; }

}  // namespace app
