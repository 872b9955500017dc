// A landed blow shakes the view and buzzes the phone at once; where the buzz
// falls back to a shake of the view (no rumble), the view shakes once.
#include <gtest/gtest.h>

#include "backend/camera_shake.h"

namespace {

TEST(ViewShake, TheBuzzShakesTheViewOnlyWhileTheGameDoesNot) {
  engine::Camera cam;
  const double now = 10;
  EXPECT_EQ(backend::viewShake(cam, now), engine::Vec3{}) << "still, with neither";

  cam.shakeUntil = now + 0.2;  // the buzz's stand-in alone
  const engine::Vec3 buzz = backend::viewShake(cam, now);
  EXPECT_GT(buzz.length(), 0);
  EXPECT_LE(buzz.length(), 0.05f * 1.5f);

  cam.shakeOffset = {0.02f, -0.01f, 0};  // and a blow's shake
  EXPECT_EQ(backend::viewShake(cam, now), cam.shakeOffset);

  cam.shakeOffset = {};  // the blow's shake settled: the buzz's rest shows
  EXPECT_EQ(backend::viewShake(cam, now), buzz);
  EXPECT_EQ(backend::viewShake(cam, now + 0.2), engine::Vec3{}) << "and ends on time";
}

}  // namespace
