// The duel screen's cues read alike for every kind of colour vision: the
// colours that must tell two things apart stay apart under simulated
// protanopia, deuteranopia and tritanopia, and each such pair carries a
// second cue that is not colour (the meter zones' heights, the bars' notches,
// the opponent's striped share).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "duel/strike_rating.h"
#include "support/duel_run.h"

namespace {

using Rgb = std::array<double, 3>;

double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Full-strength dichromacy on linear light (Machado, Oliveira and Fernandes' matrices).
enum class Vision { Typical, Protanopia, Deuteranopia, Tritanopia };
Rgb seenAs(const engine::Color& c, Vision v) {
  static const double m[4][3][3] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
      {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
      {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
  const Rgb in{linear(c.r), linear(c.g), linear(c.b)};
  Rgb out{};
  const auto& k = m[static_cast<int>(v)];
  for (int i = 0; i < 3; ++i) out[i] = std::clamp(k[i][0] * in[0] + k[i][1] * in[1] + k[i][2] * in[2], 0.0, 1.0);
  return out;
}

double luminance(const Rgb& l) { return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2]; }

// Contrast ratio of two colours as the accessibility guidelines count it.
double contrast(const Rgb& a, const Rgb& b) {
  const double ya = luminance(a), yb = luminance(b);
  return (std::max(ya, yb) + 0.05) / (std::min(ya, yb) + 0.05);
}

// Distance in CIE L*a*b* (D65): about 2 is the smallest difference one sees.
double difference(const Rgb& a, const Rgb& b) {
  auto lab = [](const Rgb& l) {
    const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
    const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
    const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return Rgb{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
  };
  const Rgb p = lab(a), q = lab(b);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

class ColourCues : public DuelRun {
 protected:
  engine::Color colour(const std::string& name) const { return image(name)->color; }
  engine::Rect rect(const std::string& name) const {
    return obj(name)->getComponent<engine::RectTransform>()->worldRect();
  }
};

TEST_F(ColourCues, PairsThatMustDifferStayApartForEveryVision) {
  startDuel(1);
  skipIntro();
  struct Pair {
    const char* a;
    const char* b;
    double minContrast, minDifference;
  };
  // A bar's fill against its empty track needs the contrast of a control's
  // edge (3:1); the meter's neighbouring zones and the two audience shares
  // need a difference far above the smallest one can see.
  const Pair pairs[] = {
      {"PlayerHealthImage", "PlayerHealthBack", 3.0, 20}, {"EnemyHealthImage", "EnemyHealthBack", 3.0, 20},
      {"MeterZoneWeak", "MeterZoneGood", 1.0, 20},        {"MeterZoneGood", "MeterZoneGreat", 1.0, 20},
      {"MeterZoneGreat", "MeterZonePerfect", 1.0, 20},    {"chanceWinImage", "EnemyChanceBar", 1.0, 20}};
  for (Vision v : {Vision::Typical, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}) {
    SCOPED_TRACE("vision " + std::to_string(static_cast<int>(v)));
    for (const Pair& p : pairs) {
      const Rgb a = seenAs(colour(p.a), v), b = seenAs(colour(p.b), v);
      EXPECT_GE(contrast(a, b), p.minContrast) << p.a << " against " << p.b;
      EXPECT_GE(difference(a, b), p.minDifference) << p.a << " against " << p.b;
    }
  }
}

// The zone under the meter's knob is the rating the strike gets, and each
// stronger zone stands taller than the one round it, so the sweet spot reads
// by its shape alone; it is wide enough for a thumb (about 9 mm on a phone of
// 412 points across, where the old mark was 3).
TEST_F(ColourCues, MeterZonesMatchTheRatingsAndStepUpToTheMiddle) {
  startDuel(1);
  skipIntro();
  const engine::Rect track = rect("slider");
  const char* names[] = {"MeterZonePerfect", "MeterZoneGreat", "MeterZoneGood", "MeterZoneWeak"};
  const duel::StrikeRating ratings[] = {duel::StrikeRating::Perfect, duel::StrikeRating::Great,
                                        duel::StrikeRating::Good, duel::StrikeRating::Weak};
  for (int i = 0; i <= 100; ++i) {
    const float v = static_cast<float>(i) / 100;
    const float x = track.x + track.w * v;
    // The innermost zone that holds the knob's middle.
    int zone = 3;
    for (int z = 0; z < 4; ++z) {
      const engine::Rect r = rect(names[z]);
      if (x > r.x + 0.5f && x < r.x + r.w - 0.5f) {
        zone = z;
        break;
      }
    }
    if (std::fabs(std::fabs(v - 0.5f) - duel::kPerfectReach) < 0.006f ||
        std::fabs(std::fabs(v - 0.5f) - duel::kGreatReach) < 0.006f ||
        std::fabs(std::fabs(v - 0.5f) - duel::kGoodReach) < 0.006f)
      continue;  // on an edge
    EXPECT_EQ(ratings[zone], duel::rateMeter(v)) << "meter " << v;
  }
  for (int z = 0; z + 1 < 4; ++z) EXPECT_GT(rect(names[z]).h, rect(names[z + 1]).h) << names[z];
  EXPECT_GE(rect("MeterZonePerfect").w, 80.0f);
  EXPECT_EQ(obj("MeterSweetSpot"), nullptr) << "the hairline mark is gone";
}

// The bars' second cues are drawn where their colours are.
TEST_F(ColourCues, BarsCarryNotchesAndTheOpponentsShareIsStriped) {
  startDuel(1);
  skipIntro();
  for (const char* bar : {"PlayerHealth", "EnemyHealth"}) {
    const std::string n = std::string(bar) + "Notches";
    ASSERT_NE(obj(n), nullptr) << n;
    EXPECT_TRUE(obj(n)->activeInHierarchy());
    EXPECT_EQ(obj(n)->children().size(), 3u);
    const engine::Rect r = rect(n), b = rect(std::string(bar) + "Image");
    EXPECT_EQ(r.x, b.x);
    EXPECT_EQ(r.w, b.w);
  }
  ASSERT_NE(obj("EnemyChanceStripes"), nullptr);
  EXPECT_TRUE(obj("EnemyChanceStripes")->activeInHierarchy());
  EXPECT_GE(obj("EnemyChanceStripes")->children().size(), 10u);
  // Under the player's share, which covers the stripes where it reaches.
  const auto& siblings = obj("chanceWinImage")->parent()->children();
  auto at = [&](const char* name) { return std::find(siblings.begin(), siblings.end(), obj(name)) - siblings.begin(); };
  EXPECT_LT(at("EnemyChanceStripes"), at("chanceWinImage"));
}

}  // namespace
