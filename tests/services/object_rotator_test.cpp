// The object rotator: the spun angle runs from 0 by speed x scaled time and
// wraps at a whole turn keeping its sign, the other two angles stay as the
// object started, a stopped game (time scale 0) holds the angle but the
// rotation is still written, and the levels' spinning props use it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/duel_start.h"
#include "engine/engine.h"
#include "scenes/scenes.h"
#include "services/object_rotator.h"
#include "support/ads_run.h"

namespace {

using engine::Quat;
using engine::Vec3;

// Same rotation (q and -q are one rotation).
::testing::AssertionResult sameRotation(const Quat& a, const Quat& b) {
  const float d = std::fabs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
  if (d > 0.9999f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ (|dot| = " << d << ")";
}

class ObjectRotatorTest : public FreshRun {
 protected:
  ObjectRotator& spinner(Axis axis, float speed, Vec3 startAngles = {}) {
    engine::GameObject& o = eng->create("Pinwheel");
    o.transform().localRotation = Quat::euler(startAngles);
    auto& r = o.addComponent<ObjectRotator>();
    r.RotateAxis = axis;
    r.RotarSpeed = speed;
    return r;
  }
};

TEST_F(ObjectRotatorTest, AngleRunsFromZeroAndWrapsKeepingTheSignOfTheSpeed) {
  struct Case {
    float speed;
    std::vector<float> angles;  // after each 1 s frame
  };
  const Case cases[] = {
      {90, {90, 180, 270, 0, 90}}, {-90, {-90, -180, -270, -0.0f, -90}}, {400, {40, 80}},  // more than a turn per frame
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.speed);
    ObjectRotator& r = spinner(Axis::Y, k.speed);
    for (float expected : k.angles) {
      eng->step(1.0);
      EXPECT_NEAR(r.degree(), expected, 1e-3f);
      EXPECT_EQ(std::signbit(r.degree()), std::signbit(expected)) << r.degree();
      EXPECT_TRUE(sameRotation(r.transform().localRotation, Quat::euler(0, expected, 0)));
    }
    eng->destroy(&r.gameObject());
  }
}

TEST_F(ObjectRotatorTest, OtherTwoAnglesStayAsStartedAndTheSpunOneStartsFromZero) {
  const Vec3 start{10, 20, 30};
  struct Case {
    int axis;
    Vec3 (*expected)(float spun);
  };
  const Case cases[] = {
      {0,
       [](float s) {
         return Vec3{s, 20, 30};
       }},
      {1,
       [](float s) {
         return Vec3{10, s, 30};
       }},
      {2,
       [](float s) {
         return Vec3{10, 20, s};
       }},
      {7,
       [](float s) {
         return Vec3{s, 20, 30};
       }},  // a stray value spins about X
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.axis);
    ObjectRotator& r = spinner(static_cast<Axis>(k.axis), 45, start);
    eng->runFrames(90);  // 1.5 s
    EXPECT_NEAR(r.originalRotate().x, 10, 1e-3f);
    EXPECT_NEAR(r.originalRotate().y, 20, 1e-3f);
    EXPECT_NEAR(r.originalRotate().z, 30, 1e-3f);
    EXPECT_NEAR(r.degree(), 67.5f, 1e-2f);
    EXPECT_TRUE(sameRotation(r.transform().localRotation, Quat::euler(k.expected(r.degree()))));
    eng->destroy(&r.gameObject());
  }
}

TEST_F(ObjectRotatorTest, StoppedGameHoldsTheAngleAndStillWritesTheRotation) {
  ObjectRotator& r = spinner(Axis::Z, 120);
  eng->runFrames(30);
  const float held = r.degree();
  eng->timeScale = 0;
  r.transform().localRotation = Quat::euler(0, 90, 0);  // knocked askew while the game stands
  eng->runFrames(30);
  EXPECT_EQ(r.degree(), held);
  EXPECT_TRUE(sameRotation(r.transform().localRotation, Quat::euler(0, 0, held)));
  eng->timeScale = 0.5f;
  eng->runFrames(60);
  EXPECT_NEAR(r.degree(), held + 60, 1e-2f);
}

// The start angles are read back from the rotation; every angle the editor
// can hold comes back as the same rotation.
TEST_F(ObjectRotatorTest, StartAnglesReadBackFromAnyRotation) {
  const Vec3 cases[] = {{0, 0, 0},   {10, 20, 30}, {-45, 170, -120}, {89.9f, 30, 0},
                        {90, 45, 0}, {-90, 0, 60}, {200, 10, 5}};
  for (const Vec3& a : cases) {
    SCOPED_TRACE(testing::Message() << a.x << "," << a.y << "," << a.z);
    const Vec3 back = Quat::euler(a).eulerAngles();
    for (float v : {back.x, back.y, back.z}) {
      EXPECT_GE(v, 0);
      EXPECT_LT(v, 360);
    }
    EXPECT_TRUE(sameRotation(Quat::euler(back), Quat::euler(a)));
  }
  const Vec3 plain = Quat::euler(10, 20, 30).eulerAngles();
  EXPECT_NEAR(plain.x, 10, 1e-3f);
  EXPECT_NEAR(plain.y, 20, 1e-3f);
  EXPECT_NEAR(plain.z, 30, 1e-3f);
}

class LevelPropsTest : public AdsRun {};

TEST_F(LevelPropsTest, SpinningPropsOfTheShownLevelTurn) {
  scenes::registerAll(*eng);
  app::startDuelAt(*eng, {.level = 1});
  eng->runFrames(1);
  const std::vector<ObjectRotator*> props = eng->findObjectsOfType<ObjectRotator>();
  ASSERT_FALSE(props.empty());
  std::vector<float> before;
  for (auto* p : props) before.push_back(p->degree());
  eng->runFor(1.0);
  for (std::size_t i = 0; i < props.size(); ++i)  // a second's turn, whole turns aside
    EXPECT_NEAR(std::remainder(props[i]->degree() - before[i] - props[i]->RotarSpeed, 360.0f), 0, 1.0f)
        << props[i]->gameObject().name;
}

}  // namespace
