/*
 * Builds the duel screen's cues that work without telling colours apart, out of plain backdrops
 * placed by arithmetic on the rectangle passed in. Each function only adds children and keeps no
 * state; what is built later is drawn on top, so callers decide the layering by the order of their
 * calls.
 */
#include "scenes/gameplay/colour_cues.h"

#include "duel/strike_rating.h"
#include "engine/widgets.h"
#include "scenes/shared/palette.h"

namespace scenes {

namespace w = engine::widgets;
using namespace palette;

void meterZones(engine::Engine& e, engine::GameObject& meter, engine::Rect track) {
  struct Zone {
    const char* name;
    float reach;   // from the middle, in meter values
    float height;  // share of the track's height
    engine::Color colour;
  };
  // Outermost first, so that each band inside is drawn over the one round it.
  const Zone zones[] = {{"Weak", 0.5f, 0.5f, kMeterWeak},
                        {"Good", duel::kGoodReach, 0.75f, kMeterGood},
                        {"Great", duel::kGreatReach, 1.0f, kMeterGreat},
                        {"Perfect", duel::kPerfectReach, 1.45f, kMeterPerfect}};
  const float mid = track.y + track.h / 2;
  for (const Zone& z : zones) {
    // Reach is a share of the track's width to either side of its middle: on a 600 wide track 0.5
    // gives a half of 300, so the weak zone covers it all. The perfect zone's 1.45 makes it stick
    // out: 58 high on a track of 40.
    const float half = track.w * z.reach, h = track.h * z.height;
    w::backdrop(e, std::string("MeterZone") + z.name, &meter, {track.x + track.w / 2 - half, mid - h / 2, 2 * half, h},
                z.colour, z.name[0] == 'W' ? h / 2 : 6);
  }
}

engine::GameObject& healthNotches(engine::Engine& e, engine::GameObject& parent, const std::string& prefix,
                                  engine::Rect bar) {
  engine::GameObject& notches = w::node(e, prefix + "HealthNotches", &parent, bar);
  // Taking off 2, half a notch's width, centres each on its quarter: a bar 400 wide gets them at
  // 98, 198 and 298.
  for (int q = 1; q <= 3; ++q)
    w::backdrop(e, "", &notches, {bar.w * static_cast<float>(q) / 4 - 2, bar.h * 0.6f, 4, bar.h * 0.4f}, kNotch);
  return notches;
}

engine::GameObject& shareStripes(engine::Engine& e, engine::GameObject& parent, const std::string& prefix,
                                 engine::Rect bar) {
  constexpr float kPitch = 44, kWidth = 16;
  engine::GameObject& stripes = w::node(e, prefix + "Stripes", &parent, bar);
  // Only whole stripes are drawn, ending at least 10 before the bar's end. A bar 100 wide gets
  // two, at 14 and 58; one narrower than 40 gets none.
  for (float x = 14; x + kWidth <= bar.w - 10; x += kPitch)
    w::backdrop(e, "", &stripes, {x, 0, kWidth, bar.h}, kEnemyStripe);
  return stripes;
}

}  // namespace scenes
