// The chart of the balance report, drawn with cairo.
#include <string>

#include "app/balance_report.h"

#ifndef SLAPDUEL_HAS_CAIRO
namespace app {
// Has the same signature as the drawing version, so callers need no build switch of their own;
// they get false and a message to show.
bool drawBalanceChart(const BalanceTable&, const std::string& path, std::string& error) {
  error = "cannot draw " + path + ": this build was made without cairo (install libcairo2-dev and build again)";
  return false;
}
}  // namespace app
#else
#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace app {
namespace {
constexpr int kWidth = 760, kHeight = 440;
// Margins around the plot, the right one wide enough for the legend. They leave 760 - 70 - 190 =
// 500 by 440 - 50 - 60 = 330 pixels for the plot.
constexpr double kLeft = 70, kRight = 190, kTop = 50, kBottom = 60;

struct Rgb {
  double r, g, b;
};
// Indexed by skill modulo 4, so a fifth skill would share the first one's colour.
constexpr Rgb kSkillColours[] = {{0.13, 0.47, 0.71}, {0.17, 0.63, 0.17}, {1.0, 0.50, 0.05}, {0.84, 0.15, 0.16}};

// Draws with y as the baseline. Centring allows for the bearing, the gap between the pen and the
// first ink: at x 100 with width 20 and bearing 2 the pen starts at 88, and the ink covers 90 to
// 110.
void text(cairo_t* cr, double x, double y, const std::string& s, double size, bool centred = false) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  cairo_move_to(cr, centred ? x - ext.width / 2 - ext.x_bearing : x, y);
  cairo_show_text(cr, s.c_str());
}
}  // namespace

bool drawBalanceChart(const BalanceTable& t, const std::string& path, std::string& error) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

  const int levels = t.plan.levels;
  const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  // Six levels lie 500 / 5 = 100 pixels apart, from 70 to 570. A single level would divide by
  // zero, so it goes to the middle of the plot.
  auto px = [&](int level) { return kLeft + (levels > 1 ? plotW * (level - 1) / (levels - 1) : plotW / 2); };
  // Cairo's y grows downwards, hence 1 - rate: a rate of 1 lies at 50, 0.5 at 215 and 0 at 380.
  auto py = [&](double rate) { return kTop + plotH * (1 - rate); };

  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  text(cr, kLeft, 30, "Player win rate by level", 18);
  // Grid and axes.
  cairo_set_line_width(cr, 1);
  for (int pct = 0; pct <= 100; pct += 25) {
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_move_to(cr, kLeft, py(pct / 100.0));
    cairo_line_to(cr, kLeft + plotW, py(pct / 100.0));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    text(cr, kLeft - 48, py(pct / 100.0) + 5, std::to_string(pct) + "%", 13);
  }
  for (int l = 1; l <= levels; ++l) text(cr, px(l), kTop + plotH + 22, std::to_string(l), 13, true);
  text(cr, kLeft + plotW / 2, kHeight - 14, "level", 13, true);

  // A line per skill and boost choice; a level no campaign reached breaks the line.
  cairo_set_line_width(cr, 2.5);
  for (int b = 0; b < 2; ++b)
    for (int s = 0; s < kSkillCount; ++s) {
      const Rgb& c = kSkillColours[s % 4];
      cairo_set_source_rgb(cr, c.r, c.g, c.b);
      const double dash[] = {7, 5};
      // A dash count of 0 switches dashing off, so lines without boosts are solid and lines with
      // boosts dashed.
      cairo_set_dash(cr, dash, b ? 2 : 0, 0);
      // Whether the path has a point to go on from; after a gap the next point starts a new
      // stretch with move_to.
      bool drawing = false;
      for (int l = 1; l <= levels; ++l) {
        const BalanceCell& cell = t.cells[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(s)][b];
        // winRate answers 0 for an empty cell, which would look like a level that was always lost.
        if (cell.duels == 0) {
          drawing = false;
          continue;
        }
        const double x = px(l), y = py(cell.winRate());
        if (drawing)
          cairo_line_to(cr, x, y);
        else
          cairo_move_to(cr, x, y);
        drawing = true;
      }
      cairo_stroke(cr);
      // The dots need a pass of their own after the stroke, as an arc added halfway would become
      // part of the line. They also show a level that has gaps on both sides, where no line is
      // drawn.
      for (int l = 1; l <= levels; ++l) {
        const BalanceCell& cell = t.cells[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(s)][b];
        if (cell.duels == 0) continue;
        // 6.2832 is about two pi, a full circle.
        cairo_arc(cr, px(l), py(cell.winRate()), b ? 3.5 : 4.5, 0, 6.2832);
        cairo_fill(cr);
      }
    }
  cairo_set_dash(cr, nullptr, 0, 0);

  // Legend.
  const double lx = kLeft + plotW + 24;
  // Running baseline of the legend. Each block takes 20 for its heading, 20 for each skill and 14
  // of space: 114 pixels with four skills.
  double ly = kTop + 10;
  for (int b = 0; b < 2; ++b) {
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, lx, ly, b ? "with boosts" : "without boosts", 13);
    ly += 20;
    for (int s = 0; s < kSkillCount; ++s) {
      const Rgb& c = kSkillColours[s % 4];
      cairo_set_source_rgb(cr, c.r, c.g, c.b);
      const double dash[] = {7, 5};
      cairo_set_dash(cr, dash, b ? 2 : 0, 0);
      // Raised 5 pixels from the baseline, so that the sample runs level with the middle of the
      // name.
      cairo_move_to(cr, lx, ly - 5);
      cairo_line_to(cr, lx + 34, ly - 5);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
      cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
      text(cr, lx + 42, ly, kSkills[s].name, 13);
      ly += 20;
    }
    ly += 14;
  }

  cairo_destroy(cr);
  // The status is kept and looked at after the clean-up, so that a failed write releases
  // everything too.
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  // Has to go before the reset below, which requires that no cairo object is left alive.
  cairo_surface_destroy(surface);
  // The font caches are kept for the run otherwise; drawing happens once.
  cairo_debug_reset_static_data();
  // Comes after cairo's reset, because cairo's font caches hold fontconfig objects.
  FcFini();
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "cannot write the chart " + path + " (" + cairo_status_to_string(status) + ")";
    return false;
  }
  return true;
}

}  // namespace app
#endif
