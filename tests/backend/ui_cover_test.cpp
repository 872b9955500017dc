// Where the opaque UI paints every pixel: the 3D view is left out there, so
// a cell counted covered that is not would show a hole in the picture.
#include <gtest/gtest.h>

#include "backend/ui_batch.h"
#include "backend/ui_cover.h"

namespace {

using backend::UiBatch;
using backend::UiCover;

TEST(UiCover, ACardCutIntoPiecesIsOneHoleOfWholeCellsAndOnlyWhatItPaintsIsHidden) {
  UiBatch b;
  b.clear(6, {0, 0, 480, 400});
  b.panel({13, 21, 403, 301}, {0.2f, 0.3f, 0.4f, 1}, 0, 0);     // the card, edges off the cells
  b.panel({50.5f, 100, 200, 50}, {0.9f, 0.5f, 0.1f, 1}, 0, 0);  // an opaque bar on it: the card is cut round it
  b.panel({100, 200, 120, 40}, {0, 0, 0, 0.5f}, 0, 0);          // see-through, over the card
  b.panel({430, 0, 50, 400}, {0, 0, 0, 0.5f}, 0, 0);            // see-through, beside it
  b.finish();
  UiCover cover;
  cover.build(b.draws(), b.vertices(), 480, 400);
  ASSERT_FALSE(cover.empty());
  const engine::Rect hole = cover.largestHole();
  EXPECT_EQ(hole.x, 16);
  EXPECT_EQ(hole.y, 24);
  EXPECT_EQ(hole.w, 400);
  EXPECT_EQ(hole.h, 296);

  const struct {
    engine::Rect px;
    bool hidden;
  } cases[] = {
      {{16, 24, 400, 296}, true},   // the hole itself
      {{60, 90, 210, 70}, true},    // across the bar and the card round it
      {{14, 22, 30, 30}, false},    // in the card, but in cells its edge only partly paints
      {{10, 30, 100, 100}, false},  // past the card's left edge
      {{440, 10, 20, 20}, false},   // only see-through there
      {{400, 300, 0, 0}, false},    // nothing
  };
  for (const auto& c : cases) EXPECT_EQ(cover.hides(c.px), c.hidden) << c.px.x << "," << c.px.y;
}

TEST(UiCover, LittleOpaqueUiMakesNoCover) {
  UiBatch b;
  b.clear(6, {0, 0, 480, 400});
  b.panel({10, 10, 100, 100}, {1, 1, 1, 1}, 0, 0);
  b.finish();
  UiCover cover;
  cover.build(b.draws(), b.vertices(), 480, 400);
  EXPECT_TRUE(cover.empty());
  EXPECT_FALSE(cover.hides({20, 20, 10, 10}));
  EXPECT_EQ(cover.largestHole().w, 0);
}

}  // namespace
