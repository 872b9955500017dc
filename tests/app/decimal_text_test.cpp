// Numbers typed for the driver and the command line read alike in the window
// and in the browser build.
#include "app/decimal_text.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalText, ReadsPlainDecimalsAndRefusesEverythingElse) {
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {{"4", true, 4},   {"-1.5", true, -1.5}, {"2e1", true, 20},   {".5", true, 0.5},   {"1E-2", true, 0.01},
               {"0.", true, 0},  {"", false, 0},       {"-", false, 0},     {".", false, 0},     {"+1", false, 0},
               {" 1", false, 0}, {"1 ", false, 0},     {"0x10", false, 0},  {"inf", false, 0},   {"nan", false, 0},
               {"1e", false, 0}, {"1e+", false, 0},    {"1.2.3", false, 0}, {"1e400", false, 0}, {"e5", false, 0}};
  for (const auto& c : cases) {
    double v = -99;
    EXPECT_EQ(app::readDecimal(c.text, v), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
}

}  // namespace
