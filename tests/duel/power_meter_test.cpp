#include <gtest/gtest.h>

#include <vector>

#include "duel/power_meter.h"
#include "support/duel_run.h"

namespace {

using PowerMeter = DuelRun;

// One frame of 0.02 s after the first is exactly one fixed step.
std::vector<int> sweep(engine::Engine& e, int steps, std::vector<float>* meter = nullptr) {
  std::vector<int> out;
  for (int i = 0; i < steps; ++i) {
    e.step(0.02);
    out.push_back(GameController::power);
    if (meter) meter->push_back(e.findObjectOfType<GameController>(true)->slider->value());
  }
  return out;
}

TEST_F(PowerMeter, FullStrengthSweepPeaksAt99AndRepeatsEvery68Steps) {
  startDuel(1, 100);
  std::vector<float> meter;
  const std::vector<int> power = sweep(*eng, 136, &meter);

  // Rising: 52, 55, ... 97 below the middle, 99, 96, ... 51 above it, 50 at the top.
  std::vector<int> expectedUp;
  for (int k = 1; k <= 16; ++k) expectedUp.push_back(49 + 3 * k);
  for (int k = 17; k <= 33; ++k) expectedUp.push_back(99 - 3 * (k - 17));
  expectedUp.push_back(50);
  EXPECT_EQ(std::vector<int>(power.begin(), power.begin() + 34), expectedUp);
  EXPECT_FLOAT_EQ(meter[33], 1.0f);
  EXPECT_FLOAT_EQ(meter[67], 0.0f);
  EXPECT_EQ(text("powerText")->text, std::to_string(power.back()));

  // Falling mirrors it, and the second cycle repeats the first.
  for (int i = 34; i < 67; ++i) EXPECT_NEAR(power[i], power[66 - i], 1) << "step " << i + 1;
  EXPECT_EQ(std::vector<int>(power.begin() + 68, power.end()), std::vector<int>(power.begin(), power.begin() + 68));
  for (int p : power) EXPECT_LT(p, 100);
}

TEST_F(PowerMeter, StrengthFortyStaysWithinTwentyToThirtyNine) {
  startDuel(1, 40);
  for (int p : sweep(*eng, 200)) {
    EXPECT_GE(p, 20);
    EXPECT_LE(p, 39);
  }
}

TEST_F(PowerMeter, StandsStillWhileTheTurnIsClosedAndRestartsUpwardFromZero) {
  startDuel(1, 100);
  sweep(*eng, 40);  // past the top: falling
  ASSERT_FALSE(game->meterRising());
  playerController::action = false;
  const float held = game->slider->value();
  const int heldPower = GameController::power;
  sweep(*eng, 10);
  EXPECT_EQ(game->slider->value(), held);
  EXPECT_EQ(GameController::power, heldPower);

  // A turn that opens on a falling meter reset to 0: the first step stays at 0 and turns it upward.
  game->slider->setValue(0);
  playerController::action = true;
  std::vector<float> meter;
  sweep(*eng, 2, &meter);
  EXPECT_FLOAT_EQ(meter[0], 0.0f);
  EXPECT_TRUE(game->meterRising());
  EXPECT_NEAR(meter[1], 0.03f, 1e-6f);
}

// The bot and the balance report's players tap once the meter reads within
// reach of their aim: whatever the aim, a sweep up and back passes within
// reach of it, and only the readings either side of it are that near.
TEST(PowerMeterReach, EveryAimIsReachedInEachSweepByTheReadingsNextToIt) {
  std::vector<float> up, down;
  duel::MeterReading m;  // 0, rising
  for (int i = 0; i < 68; ++i) {
    const bool rising = m.rising;
    m = duel::stepMeter(m);
    (rising ? up : down).push_back(m.value);
  }
  ASSERT_TRUE(m.rising && m.value == 0.0f) << "a whole sweep up and back";
  for (int k = 0; k <= 1000; ++k) {
    const float aim = static_cast<float>(k) / 1000.0f;
    int upReached = 0, downReached = 0;
    for (float v : up) upReached += duel::meterAt(v, aim);
    for (float v : down) downReached += duel::meterAt(v, aim);
    EXPECT_GE(upReached + downReached, 1) << "aim " << aim;
    EXPECT_LE(upReached, 2) << "aim " << aim;
    EXPECT_LE(downReached, 2) << "aim " << aim;
  }
}

}  // namespace
