#pragma once
// The power meter the player stops with a tap: each fixed step of the duel it
// sweeps one step 0 -> 1 -> 0, turning at either end, and a strike is as
// strong as the meter is near its middle: all of the strength there, half of
// it at either end. The duel moves it; the bot and the balance report's
// simulated player read it by the same numbers.
#include <algorithm>
#include <cmath>

namespace duel {

inline constexpr float kMeterStep = 0.03f;  // the sweep of one fixed step
inline constexpr float kMeterPeak = 0.5f;   // the reading of a full-strength strike
// Half a step, and a hair for the drift of the float steps: the reading
// nearest any aim is at most this far from it.
inline constexpr float kHalfMeterStep = 0.0151f;
static_assert(kHalfMeterStep > kMeterStep / 2 && kHalfMeterStep < kMeterStep * 0.51f,
              "the nearest reading's reach is half a step");

struct MeterReading {
  float value = 0;     // 0..1
  bool rising = true;  // the direction of the sweep
};

// One fixed step of the sweep from `m`.
inline MeterReading stepMeter(MeterReading m) {
  const float next = std::clamp(m.rising ? m.value + kMeterStep : m.value - kMeterStep, 0.0f, 1.0f);
  if (m.rising && next >= 1.0f) return {next, false};
  if (!m.rising && next <= 0.0f) return {next, true};
  return {next, m.rising};
}

// The share of the full strength a strike fired at `reading` has.
inline double meterShare(double reading) { return reading <= 0.5 ? reading + 0.5 : 1.0 - (reading - 0.5); }

// Whether the meter reads within `reach` of `aim`; a simulated player taps then.
inline bool meterAt(float reading, float aim, float reach = kHalfMeterStep) {
  return std::fabs(reading - aim) <= reach;
}

}  // namespace duel
