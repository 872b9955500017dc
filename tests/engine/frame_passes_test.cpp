#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/fresh_run.h"

using namespace engine;

namespace {

struct Ticks : Component {
  int updates = 0, fixed = 0, late = 0;
  void update() override { ++updates; }
  void fixedUpdate() override { ++fixed; }
  void lateUpdate() override { ++late; }
};

// Shows another object from its update.
struct Shower : Component {
  GameObject* target = nullptr;
  void update() override {
    if (target) target->setActive(true);
  }
};

struct Quiet : Component {};

using FramePasses = FreshRun;

// The loop skips objects that do nothing per frame; what it still owes:
// objects shown, hidden, given components or re-parented get their calls as before.
TEST_F(FramePasses, ObjectsThatComeToLifeGetTheirCallsAndHiddenOnesNone) {
  GameObject& quiet = eng->create("Quiet");
  quiet.addComponent<Quiet>();
  GameObject& later = eng->create("Later");
  later.setActive(false);
  Ticks& laterTicks = later.addComponent<Ticks>();
  GameObject& shower = eng->create("Shower");
  GameObject& shownMidPass = eng->create("ShownMidPass");
  Ticks& midTicks = shownMidPass.addComponent<Ticks>();
  shower.addComponent<Shower>().target = &shownMidPass;
  eng->runFrames(3, 0.02);

  // A quiet object that gains a component with hooks is visited again.
  Ticks& gained = quiet.addComponent<Ticks>();
  eng->runFrames(2, 0.02);
  EXPECT_EQ(gained.updates, 2);  // starts on the first frame and updates in it
  EXPECT_EQ(gained.late, 2);

  // Hidden: no calls; shown again: calls from the same frame.
  EXPECT_EQ(laterTicks.updates, 0);
  later.setActive(true);
  eng->step(0.02);
  EXPECT_EQ(laterTicks.updates, 1);
  EXPECT_EQ(laterTicks.fixed, 1);

  // An object hidden and shown again by an earlier object's update within one pass.
  const int before = midTicks.updates;
  shownMidPass.setActive(false);
  eng->step(0.02);
  EXPECT_EQ(midTicks.updates, before + 1);

  // Re-parented under a hidden object: no more calls.
  GameObject& box = eng->create("Box");
  box.setActive(false);
  laterTicks.gameObject().setParent(&box);
  const int u = laterTicks.updates;
  eng->runFrames(2, 0.02);
  EXPECT_EQ(laterTicks.updates, u);
}

}  // namespace
