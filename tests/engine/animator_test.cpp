/*
 * Checks how an Animator drives a joint: each test builds the same one-armed rig, steps a frame,
 * sets triggers or bools, runs whole frames and compares the arm's pose with what the clip's keys
 * call for. Frames last a sixtieth of a second, so 30 of them are half a second of clip time while
 * timeScale is 1. Rotations are compared by the angle between them, so those tolerances are in
 * degrees.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "support/fresh_run.h"

using namespace engine;

namespace {

// A rig with one arm joint; the "swing" clip raises it 90 degrees about X in
// 0.5 s and lowers it again by 1 s.
struct Rig {
  GameObject* root;
  GameObject* arm;
  Animator* anim;
};

Rig makeRig(Engine& e) {
  GameObject& root = e.create("Fighter");
  GameObject& arm = e.create("Arm", &root);
  arm.transform().localPosition = {0.2f, 1.4f, 0};
  auto& a = root.addComponent<Animator>();
  AnimationClip swing{
      "swing", 1.0f, false, false, {{"Arm", {{0, {0, 0, 0}}, {0.5f, {90, 0, 0}}, {1.0f, {0, 0, 0}}}, {}}}};
  // Its only keys are at 0.5 s, so the arm moves there from wherever it is, and the first flag
  // makes it hold the end pose.
  AnimationClip fall{"death", 0.5f, true, false, {{"Arm", {{0.5f, {0, 0, 45}}}, {{0.5f, {0.2f, 0.5f, 0}}}}}};
  AnimationClip hits{"hits", 0.3f, false, false, {{"Arm", {{0.3f, {0, 30, 0}}}, {}}}};
  a.addClip(swing);
  a.addClip(fall);
  a.addClip(hits);
  return {&root, &arm, &a};
}

// The absolute value is needed because q and -q are the same rotation, and the cap at 1 keeps
// rounding from making acos return NaN. Rest against 90 about X: the product is 0.707, its acos 45
// degrees, doubled 90.
float angleTo(const Quat& q, const Quat& target) {
  const float d = std::fabs(q.w * target.w + q.x * target.x + q.y * target.y + q.z * target.z);
  return 2.0f * std::acos(std::min(1.0f, d)) * 180.0f / 3.14159265f;
}

using AnimatorTest = FreshRun;

TEST_F(AnimatorTest, TriggerPlaysItsClipInScaledTimeThenTheRigReturnsToRest) {
  Rig r = makeRig(*eng);
  eng->step();
  r.anim->SetTrigger("swing");
  EXPECT_EQ(r.anim->triggerCount("swing"), 1);
  EXPECT_EQ(r.anim->lastTrigger(), "swing");

  eng->runFrames(30);  // 0.5 s: the arm is up
  EXPECT_LT(angleTo(r.arm->transform().localRotation, Quat::euler(90, 0, 0)), 1.0f);
  EXPECT_EQ(r.anim->playing(), "swing");

  eng->timeScale = 0;  // a paused game freezes the rig
  const Quat frozen = r.arm->transform().localRotation;
  eng->runFrames(20);
  EXPECT_LT(angleTo(r.arm->transform().localRotation, frozen), 1e-3f);
  eng->timeScale = 1;

  eng->runFrames(60);
  EXPECT_EQ(r.anim->playing(), "");
  EXPECT_LT(angleTo(r.arm->transform().localRotation, Quat{}), 1e-3f);
  EXPECT_EQ(r.arm->transform().localPosition, (Vec3{0.2f, 1.4f, 0}));
}

TEST_F(AnimatorTest, BoolSelectsItsPoseWhileTrueAndAHeldClipOutranksIt) {
  Rig r = makeRig(*eng);
  eng->step();
  r.anim->SetBool("hits", true);
  EXPECT_TRUE(r.anim->GetBool("hits"));
  eng->runFrames(30);
  EXPECT_EQ(r.anim->playing(), "hits");
  EXPECT_LT(angleTo(r.arm->transform().localRotation, Quat::euler(0, 30, 0)), 0.1f);

  r.anim->SetBool("hits", false);
  eng->runFrames(30);
  EXPECT_EQ(r.anim->playing(), "");
  EXPECT_LT(angleTo(r.arm->transform().localRotation, Quat{}), 1e-3f);

  // The knock-out holds its last pose; a pose bool set afterwards changes nothing.
  r.anim->SetTrigger("death");
  eng->runFrames(60);
  r.anim->SetBool("hits", true);
  eng->runFrames(60);
  EXPECT_EQ(r.anim->playing(), "death");
  EXPECT_LT(angleTo(r.arm->transform().localRotation, Quat::euler(0, 0, 45)), 0.1f);
  const Vec3 p = r.arm->transform().localPosition;
  EXPECT_NEAR(p.y, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, AClipWhoseFirstKeyIsLateStartsFromTheCurrentPoseAndUnknownTriggersAreOnlyCounted) {
  Rig r = makeRig(*eng);
  eng->step();
  r.anim->SetTrigger("swing");
  eng->runFrames(30);  // arm up at 90
  r.anim->SetTrigger("death");
  eng->step();  // one frame into a 0.5 s move from 90 about X to 45 about Z
  // The two poses are about 98 degrees apart and one frame is a thirtieth of the move, so roughly
  // 3 degrees are expected at an even pace. Starting from rest would read about 90 here, and
  // standing still 0.
  const float fromStart = angleTo(r.arm->transform().localRotation, Quat::euler(90, 0, 0));
  EXPECT_GT(fromStart, 0.5f);
  EXPECT_LT(fromStart, 10.0f);

  r.anim->SetTrigger("no such clip");
  eng->runFrames(5);
  EXPECT_EQ(r.anim->triggerCount("no such clip"), 1);
  EXPECT_EQ(r.anim->triggerTotal(), 3);
  EXPECT_EQ(r.anim->playing(), "death");
}

TEST_F(AnimatorTest, HiddenAnimatorStandsStill) {
  Rig r = makeRig(*eng);
  eng->step();
  r.anim->SetTrigger("swing");
  r.root->setActive(false);
  eng->runFrames(30);
  EXPECT_LT(angleTo(r.arm->transform().localRotation, Quat{}), 1e-3f);
  r.root->setActive(true);
  // The clip goes on from its start: had the 30 hidden frames counted, it would be at 1 s with the
  // arm down again.
  eng->runFrames(30);
  EXPECT_LT(angleTo(r.arm->transform().localRotation, Quat::euler(90, 0, 0)), 1.0f);
}

}  // namespace
