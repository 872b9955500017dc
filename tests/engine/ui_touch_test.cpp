// Where a touch lands: a control smaller than a fingertip answers a touch
// anywhere in the 44 x 44 CSS px about its middle, but never takes a touch
// from a neighbour drawn there or reaches under a dialog; the top layer alone
// takes input while it is shown.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui.h"
#include "support/fresh_run.h"

using namespace engine;

namespace {

using UiTouch = FreshRun;

Button& button(Engine& e, GameObject* parent, Rect r, int& presses) {
  GameObject& o = e.create("b", parent);
  o.addComponent<RectTransform>(r);
  o.addComponent<Image>();
  auto& b = o.addComponent<Button>();
  b.addListener([&presses] { ++presses; });
  return b;
}

TEST_F(UiTouch, ASmallControlTakesAFingertipAroundIt) {
  eng->screen.setSize(360, 640);  // 1/3 CSS px a unit: 44 px is 132 units
  int small = 0, next = 0, surface = 0;
  GameObject& tapSurface = eng->create("tap");
  tapSurface.addComponent<RectTransform>(Rect{0, 0, 1080, 1920}).fullScreen = true;
  tapSurface.addComponent<Button>().addListener([&surface] { ++surface; });
  button(*eng, nullptr, {400, 1000, 300, 90}, small);
  button(*eng, nullptr, {400, 1110, 300, 120}, next);  // 20 units below
  eng->step();
  UiInput ui = eng->uiInput();
  struct Case {
    float y;
    int* pressed;
    const char* what;
  } cases[] = {
      {1045, &small, "on it"},
      {985, &small, "15 units above it, within its 132"},
      {1100, &small, "in the gap, nearer to it"},
      {1115, &next, "on the neighbour where it is drawn"},
      {960, &surface, "beyond its touch area: the tap surface"},
  };
  for (const Case& c : cases) {
    small = next = surface = 0;
    ASSERT_TRUE(ui.pressAt(550, c.y)) << c.what;
    EXPECT_EQ(*c.pressed, 1) << c.what;
    EXPECT_EQ(small + next + surface, 1) << c.what;
  }
  // On a large screen the control is its drawn size.
  eng->screen.setSize(1080, 1920);
  small = surface = 0;
  ui.pressAt(550, 985);
  EXPECT_EQ(small, 0);
  EXPECT_EQ(surface, 1);
}

TEST_F(UiTouch, NoTouchReachesUnderADialogOrTheTopLayer) {
  eng->screen.setSize(360, 640);
  int under = 0, onTop = 0;
  button(*eng, nullptr, {400, 1000, 300, 90}, under);
  GameObject& dialog = eng->create("dialog");
  dialog.addComponent<RectTransform>(Rect{0, 1040, 1080, 880});
  dialog.addComponent<Image>();
  eng->step();
  UiInput ui = eng->uiInput();
  EXPECT_FALSE(ui.pressAt(550, 1060)) << "the dialog's panel covers the touch area's lower part";
  EXPECT_TRUE(ui.pressAt(550, 1000));

  GameObject& card = eng->create("card");
  card.addComponent<RectTransform>(Rect{0, 0, 200, 200});
  button(*eng, &card, {20, 20, 140, 140}, onTop);
  ui.setTopLayer(&card);
  EXPECT_FALSE(ui.pressAt(550, 1000)) << "nothing but the top layer takes input";
  EXPECT_FALSE(eng->objects().front()->getComponent<Button>()->canPress());
  EXPECT_TRUE(ui.pressAt(50, 50));
  EXPECT_EQ(onTop, 1);
  card.setActive(false);
  EXPECT_TRUE(ui.pressAt(550, 1000)) << "a hidden top layer takes nothing";
  EXPECT_EQ(under, 2);
}

}  // namespace
