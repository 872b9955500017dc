// The UI's layout on screens of any shape: anchors, the safe area, columns
// that close hidden rows, and the text measure the window draws by.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/text_metrics.h"
#include "engine/ui.h"
#include "support/fresh_run.h"

using namespace engine;

namespace {

using UiLayout = FreshRun;

// Anchors default to Auto, so passing only a rectangle tests how the layout picks an anchor by
// itself.
GameObject& node(Engine& e, GameObject* parent, Rect r, AnchorX x = AnchorX::Auto, AnchorY y = AnchorY::Auto) {
  GameObject& o = e.create("n", parent);
  o.addComponent<RectTransform>(r).anchor(x, y);
  return o;
}

// The laid-out rectangle in canvas units, not pixels. The object must have a RectTransform, as
// node() gives it.
Rect at(const GameObject& o) { return o.getComponent<RectTransform>()->worldRect(); }

void expectRect(const Rect& got, const Rect& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.01) << what;
  EXPECT_NEAR(got.y, want.y, 0.01) << what;
  EXPECT_NEAR(got.w, want.w, 0.01) << what;
  EXPECT_NEAR(got.h, want.h, 0.01) << what;
}

TEST_F(UiLayout, TheScreenFitsTheReferenceInsideItsSafeArea) {
  EXPECT_FLOAT_EQ(eng->screen.scale(), 1) << "the default screen is the reference";
  // The scale is the smaller of width / 1080 and height / 1920, here 1 and 1.25. The height left
  // over makes the canvas taller.
  eng->screen.setSize(1080, 2400);
  expectRect(eng->screen.canvas(), {0, 0, 1080, 2400}, "a 20:9 phone is taller");
  eng->screen.setSize(1280, 720);
  // The height limits here: 720 / 1920 = 0.375 against 1280 / 1080, so the canvas is 1280 / 0.375,
  // about 3413 units wide.
  EXPECT_FLOAT_EQ(eng->screen.scale(), 720.0f / 1920);
  EXPECT_NEAR(eng->screen.canvas().w, 1280 / (720.0f / 1920), 0.01) << "landscape is wider";
  eng->screen.setSize(1080, 2400);
  // The first inset is the top one. It leaves 2160 / 1920 = 1.125, still above the width's ratio
  // of 1, so the scale stays.
  eng->screen.setSafeArea({240, 0, 0, 0});
  EXPECT_FLOAT_EQ(eng->screen.scale(), 1) << "2160 safe pixels still hold 1920 units";
  expectRect(eng->screen.safeArea(), {0, 240, 1080, 2160}, "under the notch");
  eng->screen.setSafeArea({600, 600, 0, 0});
  EXPECT_GT(eng->screen.safeArea().h, 2400 * 0.49) << "absurd insets leave half the screen";
}

TEST_F(UiLayout, AnchorsShareOutTheExtraRoom) {
  eng->screen.setSize(1080 * 2, 2400 * 2);  // 1080 x 2400 units: 480 to spare
  eng->screen.setSafeArea({200, 0, 0, 0});  // 100 units under a notch
  // The safe area is 2400 - 100 = 2300 units high, 380 more than the reference's 1920. Middle puts
  // half of that, 190, above the rectangle and Stretch adds all 380 to its height. Bottom goes by
  // the whole screen, with its 480 to spare.
  const Rect r{100, 300, 200, 100};
  struct Case {
    AnchorY y;
    Rect want;
    const char* what;
  } cases[] = {
      {AnchorY::Top, {100, 100 + 300, 200, 100}, "top: from the safe top"},
      {AnchorY::Bottom, {100, 2400 - 1920 + 300, 200, 100}, "bottom: from the screen's bottom"},
      {AnchorY::Middle, {100, 100 + 190 + 300, 200, 100}, "middle of the safe area"},
      {AnchorY::Stretch, {100, 100 + 300, 200, 100 + 380}, "stretch: both distances"},
      {AnchorY::Fill, {100, 0, 200, 2400}, "fill: the whole extent, notch and all"},
  };
  for (const Case& c : cases) expectRect(at(node(*eng, nullptr, r, AnchorX::Left, c.y)), c.want, c.what);
  expectRect(at(node(*eng, nullptr, r, AnchorX::Right, AnchorY::Top)), {100, 400, 200, 100}, "no spare width");

  // Auto: a backdrop across the screen fills it; a label across it stays safe; anything else is centred.
  expectRect(at(node(*eng, nullptr, {0, 0, kReferenceWidth, kReferenceHeight})), {0, 0, 1080, 2400}, "backdrop");
  // Full width alone does not make a backdrop: the one above spans the reference in both
  // directions and ignores the notch, while this one is kept below it.
  GameObject& label = node(*eng, nullptr, {0, 0, kReferenceWidth, 100});
  label.addComponent<Text>().text = "title";
  EXPECT_NEAR(at(label).y, 100 + 190, 0.01) << "a label across the screen is centred like the rest";
  expectRect(at(node(*eng, nullptr, r)), {100, 100 + 190 + 300, 200, 100}, "unanchored keeps the middle");

  // Children follow their laid-out parent; the tap surface covers the screen wherever it hangs.
  GameObject& card = node(*eng, nullptr, {100, 1700, 800, 200}, AnchorX::Auto, AnchorY::Bottom);
  // The card's top is 1700 + 480 = 2180 and the child adds its own 20. Only the card is shifted by
  // an anchor; the Auto child gets no 190 of its own.
  expectRect(at(node(*eng, &card, {10, 20, 30, 40})), {110, 480 + 1720, 30, 40}, "inside a bottom card");
  GameObject& tap = node(*eng, &card, {0, 0, 10, 10});
  // The flag overrides both the 10 x 10 rectangle and the card's position.
  tap.getComponent<RectTransform>()->fullScreen = true;
  expectRect(at(tap), {0, 0, 1080, 2400}, "full screen");
  // The scale is 2, so 2400 units are 4800 pixels.
  EXPECT_NEAR(tap.getComponent<RectTransform>()->screenRect().h, 4800, 0.01) << "in pixels";
}

TEST_F(UiLayout, AColumnClosesTheRowsOfHiddenChildren) {
  GameObject& card = node(*eng, nullptr, {0, 100, 1080, 1000});  // centred: 460 .. 1460
  card.addComponent<Column>();
  GameObject& title = node(*eng, &card, {0, 0, 1080, 100});
  GameObject& next = node(*eng, &card, {0, 200, 500, 100});
  // A row closes only when no child at that height is shown, so hiding this one alone moves
  // nothing.
  GameObject& again = node(*eng, &card, {0, 200, 500, 100});  // shares next's row
  GameObject& offer = node(*eng, &card, {0, 400, 500, 100});
  GameObject& menu = node(*eng, &card, {0, 600, 500, 100});
  again.setActive(false);
  EXPECT_NEAR(at(menu).y, 100 + 600, 0.01) << "a row still used by a shown child stays";

  offer.setActive(false);  // frees its 100 and the 100 under it
  // 1000 - 200 = 800. The middle stays at 600, so the top goes from 100 to 200.
  EXPECT_NEAR(at(card).h, 800, 0.01);
  EXPECT_NEAR(at(card).y, 200, 0.01) << "the card keeps its middle";
  EXPECT_NEAR(at(title).y, 200, 0.01);
  EXPECT_NEAR(at(next).y, 400, 0.01) << "rows above stay in place on the card";
  // The menu moves from 600 to 400 on the card, while the card's own top is now 200.
  EXPECT_NEAR(at(menu).y, 200 + 400, 0.01) << "rows below move up";

  // With no row below it, the gap counted is the one from 500 to 600, plus the row's own 100:
  // again 200 in all.
  menu.setActive(false);  // the last row frees its height and the gap above it
  offer.setActive(true);
  EXPECT_NEAR(at(card).h, 800, 0.01);
  EXPECT_NEAR(at(offer).y, 200 + 400, 0.01);
}

TEST_F(UiLayout, TextIsMeasuredWrappedAndShrunkAsTheWindowDrawsIt) {
  EXPECT_NEAR(textWidth("MAIN MENU", 100, true), 685, 8) << "the bold face's advances";
  EXPECT_LT(textWidth("iiii", 100, false), textWidth("WWWW", 100, false));
  EXPECT_NEAR(lineHeight(40), 47, 1);

  TextFit one = fitText("TAP TO SLAP!", 64, true, 600, 140);
  EXPECT_TRUE(one.fits);
  EXPECT_EQ(one.lines, 1);
  EXPECT_FLOAT_EQ(one.pixelSize, 64);

  TextFit two = fitText("Knocked out! Shake it off and go again.", 40, false, 500, 100);
  EXPECT_EQ(two.lines, 2) << "wrapped at a space";
  // Two lines of about 47 come to 94, which fits the 100 allowed, so wrapping is enough and the
  // size is kept.
  EXPECT_FLOAT_EQ(two.pixelSize, 40);
  EXPECT_LE(two.width, 500);

  // Two lines at size 40 need about 94 of height and the box has 50, so wrapping cannot help
  // without shrinking.
  TextFit small = fitText("Knocked out! Shake it off and go again.", 40, false, 300, 50);
  EXPECT_LT(small.pixelSize, 40) << "made smaller until it fits";
  EXPECT_TRUE(small.fits);
  // The fit may run over the box's height by up to 8 percent, here to 54.
  EXPECT_LE(small.height, 50 * 1.08);

  // A zero box switches line breaking off altogether, so even the newline does not count.
  EXPECT_EQ(fitText("two\nlines", 30, false, 0, 0).lines, 1) << "no box: no wrapping";
  EXPECT_EQ(fitText("two\nlines", 30, false, 500, 200).lines, 2);
}

}  // namespace
