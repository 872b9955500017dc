// The bundled face lays labels out and draws them without a window: lines
// break at '\n' and wrap at the width, a word too long for a line is cut,
// alignment places each line, and broken UTF-8 never stops a label.
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/embedded_files.h"
#include "backend/font.h"

namespace {

// Checks text layout, measuring and drawing on two embedded faces loaded afresh before each
// fixture test. Layout results are compared with expected lines or with widths the same font
// measures, so no glyph width is hard-coded. Drawn masks are judged by where their ink lies, with
// a few pixels of tolerance. A separate test without the fixture covers a font that refused its
// data.
class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a face
    // that did not load.
    ASSERT_TRUE(regular.load(backend::embedded::fontSans.data, backend::embedded::fontSans.size));
    ASSERT_TRUE(bold.load(backend::embedded::fontSansBold.data, backend::embedded::fontSansBold.size));
  }
  // Columns of the mask's rows [y0, y1) that hold any ink.
  static std::pair<int, int> inkColumns(const backend::Coverage& c, int y0, int y1) {
    // Rows without ink give {c.w, -1}, a first column past the last, since neither bound is ever
    // moved.
    int lo = c.w, hi = -1;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < c.w; ++x)
        if (c.alpha[static_cast<std::size_t>(y) * c.w + x] > 100) lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
  }
  backend::Font regular, bold;
};

TEST_F(FontTest, LinesBreakAtNewlinesAndWrapAtTheWidth) {
  using Lines = std::vector<std::string>;
  // A width of 0 means no wrapping: the text stays on one line however long it is, and only '\n'
  // breaks it.
  EXPECT_EQ(regular.layout("Slap your neighbour", 40, 0), Lines{"Slap your neighbour"});
  EXPECT_EQ(regular.layout("Stop the meter\nfor the hardest slap!", 40, 0),
            (Lines{"Stop the meter", "for the hardest slap!"}));
  const int oneWord = regular.lineWidth("neighbour", 40);
  // The limit is the longest word plus 5 pixels, so words fit whole and breaks fall at spaces.
  const Lines wrapped = regular.layout("Slap your neighbour until they drop", 40, oneWord + 5);
  ASSERT_GT(wrapped.size(), 2u);
  for (const std::string& l : wrapped) EXPECT_LE(regular.lineWidth(l, 40), oneWord + 5) << l;
  EXPECT_EQ(wrapped.front(), "Slap your");
  EXPECT_EQ(wrapped.back(), "drop");

  const Lines cut = regular.layout("Congratulations", 40, regular.lineWidth("Congr", 40));
  ASSERT_GT(cut.size(), 1u) << "a word too long for the line is cut";
  // Pieces are joined with nothing between them, so a hyphen added at a cut would fail as surely
  // as a lost letter.
  std::string joined;
  for (const std::string& l : cut) joined += l;
  EXPECT_EQ(joined, "Congratulations") << "and nothing is lost";
  // Empty text still yields one empty line, not an empty list.
  EXPECT_EQ(regular.layout("", 40, 100), Lines{""});
}

TEST_F(FontTest, SizesGrowWithThePixelSizeAndBoldIsWider) {
  EXPECT_GT(regular.lineWidth("TAP TO SLAP!", 80), 2 * regular.lineWidth("TAP TO SLAP!", 40) - 4);
  EXPECT_GT(bold.lineWidth("TAP TO SLAP!", 40), regular.lineWidth("TAP TO SLAP!", 40));
  EXPECT_GT(regular.blockHeight(2, 40), regular.blockHeight(1, 40) + 30);
  EXPECT_GE(regular.blockHeight(1, 40), 40) << "a line holds its ascenders and descenders";
}

TEST_F(FontTest, DrawsEachLineWhereItsAlignmentPutsIt) {
  const std::vector<std::string> lines = {"WIDE LINE HERE", "ab"};
  // One line's height splits the two-line mask: rows from 0 to lineH hold the wide line, the rest
  // hold "ab".
  const int lineH = regular.blockHeight(1, 40);
  const auto left = regular.draw(lines, 40, engine::TextAlign::Left);
  const auto centre = regular.draw(lines, 40, engine::TextAlign::Center);
  const auto right = regular.draw(lines, 40, engine::TextAlign::Right);
  ASSERT_EQ(left.w, centre.w);
  EXPECT_EQ(left.h, regular.blockHeight(2, 40));
  EXPECT_GE(left.w, regular.lineWidth("WIDE LINE HERE", 40));
  const auto wide = inkColumns(left, 0, lineH);
  const auto l = inkColumns(left, lineH, left.h);
  const auto c = inkColumns(centre, lineH, centre.h);
  const auto r = inkColumns(right, lineH, right.h);
  EXPECT_NEAR(l.first, wide.first, 3) << "left: the short line starts with the wide one";
  EXPECT_NEAR(r.second, wide.second, 3) << "right: it ends with it";
  EXPECT_NEAR((c.first + c.second) / 2, (wide.first + wide.second) / 2, 3) << "centred under it";
}

TEST_F(FontTest, Utf8IsDecodedAndBrokenBytesBecomeOneReplacementEach) {
  EXPECT_EQ(backend::decodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::vector<char32_t>{U'a', U'\u00e9', U'\u20ac'}));
  // The literal is split because "\xFFb" would read b as another hex digit. The cut-off sequence
  // E2 82 gives two replacements, one per byte.
  EXPECT_EQ(backend::decodeUtf8("\xFF"
                                "b\xE2\x82"),
            (std::vector<char32_t>{0xFFFD, U'b', 0xFFFD, 0xFFFD}));
  const auto accented = regular.draw({"\xC3\xA9t\xC3\xA9"}, 40, engine::TextAlign::Left);
  EXPECT_GT(std::count_if(accented.alpha.begin(), accented.alpha.end(), [](int a) { return a > 128; }), 100);
  const auto broken = regular.draw({"\xFF\xFE ok"}, 40, engine::TextAlign::Left);
  EXPECT_GT(broken.w, 0) << "a broken label still draws";
}

TEST(FontLoad, BytesThatAreNoFontAreRefused) {
  backend::Font f;
  const unsigned char junk[64] = {1, 2, 3};
  EXPECT_FALSE(f.load(junk, sizeof junk));
  EXPECT_FALSE(f.load(nullptr, 0));
  EXPECT_FALSE(f.loaded());
  // After a refused load, measuring and drawing still work and give zero width.
  EXPECT_EQ(f.lineWidth("x", 40), 0);
  EXPECT_EQ(f.draw({"x"}, 40, engine::TextAlign::Left).w, 0);
}

}  // namespace
