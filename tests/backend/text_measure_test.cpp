// The engine lays labels out by its own measure of the UI's typeface; the
// font the window draws with must come out as wide, never wider.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/text_metrics.h"

namespace {

TEST(TextMeasure, TheWindowsFontAgreesWithTheEngineMeasure) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  const std::string dir = "/usr/share/fonts/truetype/dejavu/";
  for (bool bold : {false, true}) {
    TTF_Font* font = TTF_OpenFont((dir + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).c_str(), 40);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (const char* s : {"TAP TO SLAP!", "Watch Ads to", "Audience is betting on Iron Jaw", "MAIN MENU", "+250 COINS",
                          "Stop it in the middle for the hardest slap!", "Reach level 3 to unlock", "00:59"}) {
      int w = 0, h = 0;
      TTF_SizeUTF8(font, s, &w, &h);
      const float measured = engine::textWidth(s, 40, bold);
      EXPECT_NEAR(static_cast<float>(w), measured, measured * 0.05f) << s << (bold ? " (bold)" : "");
      EXPECT_LE(static_cast<float>(w), measured + 1) << s << ": the measure errs on the roomy side";
      EXPECT_NEAR(static_cast<float>(h), engine::lineHeight(40), 2) << s;
    }
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace
