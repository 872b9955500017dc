#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render.h"

namespace {

// A point straight ahead lands in the middle of the screen whatever its
// shape; one to the right and above lands right of and above it; one behind
// the camera is not on the screen.
TEST(Camera, ProjectsWorldPointsOntoTheScreen) {
  engine::Engine e;
  engine::GameObject& o = e.create("Cam");
  auto& cam = o.addComponent<engine::Camera>();
  o.transform().setPosition({1, 2, 3});
  for (auto [w, h] : {std::pair{1080, 1920}, std::pair{540, 1170}, std::pair{1280, 720}}) {
    e.screen.setSize(w, h);
    const engine::Rect canvas = e.screen.canvas();
    float x = 0, y = 0;
    ASSERT_TRUE(cam.toScreen({1, 2, 8}, e.screen, x, y));
    EXPECT_NEAR(x, canvas.x + canvas.w / 2, 0.5f);
    EXPECT_NEAR(y, canvas.y + canvas.h / 2, 0.5f);
    ASSERT_TRUE(cam.toScreen({2, 3, 8}, e.screen, x, y));
    EXPECT_GT(x, canvas.w / 2);
    EXPECT_LT(y, canvas.h / 2);
    EXPECT_FALSE(cam.toScreen({1, 2, 0}, e.screen, x, y));
  }
}

// The view is the shown, enabled camera of the highest depth; among equals the
// one on the oldest object, even when it got its camera last. Hidden,
// switched-off and doomed cameras never draw, removed ones are forgotten, and
// a copied camera takes part like any other.
TEST(Camera, TheActiveOneIsTheDeepestShownCameraOldestFirst) {
  engine::Engine e;
  e.registerScene("Next", [](engine::Engine&) {});
  engine::GameObject& older = e.create("Older");
  engine::GameObject& newer = e.create("Newer");
  auto& late = newer.addComponent<engine::Camera>();
  auto& early = older.addComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::active(e), &early);

  late.depth = 1;
  EXPECT_EQ(engine::Camera::active(e), &late);
  newer.setActive(false);
  EXPECT_EQ(engine::Camera::active(e), &early);
  newer.setActive(true);
  late.setEnabled(false);
  EXPECT_EQ(engine::Camera::active(e), &early);
  late.setEnabled(true);

  engine::GameObject& copy = e.instantiate(newer, {}, {});
  auto* copied = copy.getComponent<engine::Camera>();
  ASSERT_NE(copied, nullptr);
  copied->depth = 1;
  EXPECT_EQ(engine::Camera::active(e), &late) << "equal depth: the older object";
  e.destroy(&newer);
  EXPECT_EQ(engine::Camera::active(e), copied) << "a doomed camera no longer draws";
  e.step();
  EXPECT_EQ(e.cameras().size(), 2u);
  EXPECT_EQ(engine::Camera::active(e), copied);

  e.loadScene("Next");
  e.step();
  EXPECT_TRUE(e.cameras().empty());
  EXPECT_EQ(engine::Camera::active(e), nullptr);
}

// The animators' pace holds for its game time, stops with a pause of the
// game, and a scene load ends it.
TEST(AnimationPace, LastsItsGameTimeAndEndsWithTheScene) {
  engine::Engine e;
  e.registerScene("A", [](engine::Engine&) {});
  e.setAnimationPace(0, 0.1);
  EXPECT_EQ(e.animationPace(), 0.0f);
  e.timeScale = 0;
  e.runFor(1);
  EXPECT_EQ(e.animationPace(), 0.0f) << "paused game time";
  e.timeScale = 1;
  e.runFor(0.12);
  EXPECT_EQ(e.animationPace(), 1.0f);
  e.setAnimationPace(0.3f, 5);
  e.loadScene("A");
  e.step();
  EXPECT_EQ(e.animationPace(), 1.0f);
}

}  // namespace
