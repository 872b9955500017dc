/*
 * Checks that overlapping sphere colliders report a contact once, at the fixed step where the
 * overlap begins, and again only after it was broken. makePair builds two objects whose Contacts
 * components log the name of the other side. The tests move, hide, scale or switch them off
 * between steps and read the logs, which change only when a fixed step runs.
 */
#include <gtest/gtest.h>

#include "engine/physics.h"
#include "support/fresh_run.h"

using namespace engine;

namespace {

struct Contacts : Component {
  std::vector<std::string> others;
  void onContactBegin(GameObject& other) override { others.push_back(other.name); }
};

// Plain pointers into objects the engine holds, for use only while that engine and its objects
// live.
struct Pair {
  GameObject* head;
  GameObject* hand;
  SphereCollider* headCol;
  SphereCollider* handCol;
  Contacts* headLog;
  Contacts* handLog;
};

Pair makePair(Engine& e) {
  GameObject& head = e.create("Head");
  GameObject& hand = e.create("Hand");
  // The centres are 1 apart and the radii sum to 0.3, so the pair starts clear of contact.
  hand.transform().localPosition = {1, 0, 0};
  Pair p{&head,
         &hand,
         &head.addComponent<SphereCollider>(Vec3{}, 0.2f),
         &hand.addComponent<SphereCollider>(Vec3{}, 0.1f),
         &head.addComponent<Contacts>(),
         &hand.addComponent<Contacts>()};
  return p;
}

// One frame of 1/50 s runs exactly one fixed step.
void fixedStep(Engine& e) { e.step(0.02); }

using Physics = FreshRun;

TEST_F(Physics, ContactBeginsOnceWhenOverlapStartsAndAgainAfterSeparating) {
  Pair p = makePair(*eng);
  fixedStep(*eng);
  EXPECT_TRUE(p.headLog->others.empty());

  p.hand->transform().localPosition = {0.25f, 0, 0};  // 0.25 < 0.2 + 0.1
  fixedStep(*eng);
  ASSERT_EQ(p.headLog->others, std::vector<std::string>{"Hand"});
  EXPECT_EQ(p.handLog->others, std::vector<std::string>{"Head"});
  // The overlap lasts through these steps, and a lasting contact is not reported again.
  for (int i = 0; i < 5; ++i) fixedStep(*eng);
  EXPECT_EQ(p.headLog->others.size(), 1u);

  p.hand->transform().localPosition = {0.31f, 0, 0};  // just apart
  fixedStep(*eng);
  p.hand->transform().localPosition = {0.29f, 0, 0};
  fixedStep(*eng);
  EXPECT_EQ(p.headLog->others.size(), 2u);
}

TEST_F(Physics, SwitchedOffCollidersReportNothingAndSwitchingBackOnBeginsANewContact) {
  Pair p = makePair(*eng);
  p.hand->transform().localPosition = {0.1f, 0, 0};
  p.handCol->setEnabled(false);
  for (int i = 0; i < 3; ++i) fixedStep(*eng);
  EXPECT_TRUE(p.headLog->others.empty());

  p.handCol->setEnabled(true);
  fixedStep(*eng);
  EXPECT_EQ(p.headLog->others.size(), 1u);

  // Off and on again between two steps, still overlapping: a new contact.
  p.headCol->setEnabled(false);
  p.headCol->setEnabled(true);
  fixedStep(*eng);
  EXPECT_EQ(p.headLog->others.size(), 2u);

  // Hiding the object works like switching the collider off.
  p.head->setActive(false);
  // This step runs while the head is hidden; the contact begins anew on the step after it is
  // shown.
  fixedStep(*eng);
  p.head->setActive(true);
  fixedStep(*eng);
  EXPECT_EQ(p.headLog->others.size(), 3u);
  EXPECT_EQ(p.handLog->others.size(), 3u);
}

TEST_F(Physics, RadiusFollowsTheWorldScaleAndNoStepRunsAtTimeScaleZero) {
  Pair p = makePair(*eng);
  GameObject& parent = eng->create("Big");
  parent.transform().localScale = {1, 3, 1};
  p.head->setParent(&parent, false);
  // The largest axis of the parent's scale counts: 0.2 * 3 = 0.6. Unscaled, the radii would reach
  // only 0.3 and the hand at 0.65 would never touch.
  EXPECT_FLOAT_EQ(p.headCol->worldRadius(), 0.6f);
  p.hand->transform().localPosition = {0.65f, 0, 0};  // inside 0.6 + 0.1
  eng->timeScale = 0;
  for (int i = 0; i < 3; ++i) fixedStep(*eng);
  EXPECT_TRUE(p.headLog->others.empty());
  eng->timeScale = 1;
  fixedStep(*eng);
  EXPECT_EQ(p.headLog->others.size(), 1u);
}

}  // namespace
