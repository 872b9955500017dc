// The engine lays labels out by its own measure of the UI's typeface; the
// font the window draws with must come out as wide, never wider.
#include <gtest/gtest.h>

#include <string>

#include "backend/embedded_files.h"
#include "backend/font.h"
#include "engine/text_metrics.h"

namespace {

TEST(TextMeasure, TheWindowsFontAgreesWithTheEngineMeasure) {
  for (bool bold : {false, true}) {
    backend::Font font;
    const auto& file = bold ? backend::embedded::fontSansBold : backend::embedded::fontSans;
    ASSERT_TRUE(font.load(file.data, file.size));
    for (const char* s : {"TAP TO SLAP!", "Watch Ads to", "Audience is betting on Iron Jaw", "MAIN MENU", "+250 COINS",
                          "Stop it in the middle for the hardest slap!", "Reach level 3 to unlock", "00:59"}) {
      const float w = static_cast<float>(font.lineWidth(s, 40));
      const float measured = engine::textWidth(s, 40, bold);
      EXPECT_NEAR(w, measured, measured * 0.05f) << s << (bold ? " (bold)" : "");
      EXPECT_LE(w, measured + 1) << s << ": the measure errs on the roomy side";
      EXPECT_NEAR(static_cast<float>(font.blockHeight(1, 40)), engine::lineHeight(40), 2) << s;
    }
  }
}

}  // namespace
