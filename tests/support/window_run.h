#pragma once
// A fresh run of the game with the window open on the offscreen driver (the
// test is skipped, saying why, where OpenGL ES 3 is not available), and a
// small stage built from engine components: two figures, a floor, a health
// bar, the power meter, a label and a button.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "backend/viewport.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "support/fresh_run.h"

namespace backend_test {

struct Picture {
  std::vector<std::uint8_t> rgb;
  int w = 0, h = 0;
  backend::Viewport view;

  struct Px {
    int r, g, b;
  };
  Px at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
  // The pixel at a point of the 1080 x 1920 layout.
  Px atRef(float rx, float ry) const {
    const auto px = view.toPixels({rx, ry, 0, 0});
    return at(static_cast<int>(px.x), static_cast<int>(px.y));
  }
  // Pixels of a layout rectangle that pass `test`.
  template <class F>
  int countIn(const engine::Rect& ref, F test) const {
    const auto r = view.toPixels(ref);
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(h, static_cast<int>(r.y + r.h)); ++y)
      for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(w, static_cast<int>(r.x + r.w)); ++x)
        if (test(at(x, y))) ++n;
    return n;
  }
  int distinctColours() const;
};

inline bool near(const Picture::Px& p, const engine::Color& c, int tolerance = 40) {
  return std::abs(p.r - static_cast<int>(c.r * 255)) <= tolerance &&
         std::abs(p.g - static_cast<int>(c.g * 255)) <= tolerance &&
         std::abs(p.b - static_cast<int>(c.b * 255)) <= tolerance;
}
// Hues of the fighters' clothes, lit or in shade (the sky is neither).
inline bool bluish(const Picture::Px& p) { return p.b > 50 && p.b > 2 * p.r && p.b * 10 > 16 * p.g; }
inline bool reddish(const Picture::Px& p) { return p.r > 50 && p.r > 2 * p.g && p.r > 2 * p.b; }

// Colours of the small stage.
inline const engine::Color kPlayerBlue{0.15f, 0.35f, 0.95f, 1};
inline const engine::Color kEnemyRed{0.90f, 0.15f, 0.12f, 1};
inline const engine::Color kBarGreen{0.20f, 0.85f, 0.30f, 1};
inline const engine::Color kBarBack{0.10f, 0.10f, 0.12f, 1};
inline const engine::Color kMeterBack{0.15f, 0.15f, 0.45f, 1};
inline const engine::Color kMeterFill{1.0f, 0.80f, 0.10f, 1};
inline const engine::Color kButtonBlue{0.20f, 0.50f, 1.0f, 1};
inline const engine::Color kSky{0.45f, 0.62f, 0.85f, 1};

inline constexpr engine::Rect kBarRect{60, 200, 400, 50};
inline constexpr engine::Rect kMeterRect{140, 1700, 800, 60};
inline constexpr engine::Rect kLabelRect{340, 1540, 400, 120};
inline constexpr engine::Rect kButtonRect{340, 1360, 400, 140};

class WindowTest : public FreshRun {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens the window; false with the reason. Our own shaders failing is a
  // failure; a machine without offscreen GL skips (OPEN_WINDOW_OR_SKIP).
  // With `frames` the window draws unpaced, as for a benchmark or a picture.
  bool openWindow(std::string& why, int width = 540, int height = 960, int frames = 0);
  void buildStage();
  void frames(int n) { eng->runFrames(n); }
  Picture shot();

  std::unique_ptr<backend::Backend> window = backend::makeWindowed();
  engine::GameObject* camera = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* enemy = nullptr;
  engine::Image* barFill = nullptr;
  engine::Slider* meter = nullptr;
  engine::Text* label = nullptr;
  engine::Button* button = nullptr;
  int presses = 0;
};

// The same with the game's content, scenes and platform stand-ins, for
// pictures of the game as it builds its scenes.
class GameWindowTest : public WindowTest {
 protected:
  app::RunOptions runOptions() const override { return wholeGame(); }
  void started() override;
};

}  // namespace backend_test

#define OPEN_WINDOW_OR_SKIP(...)                                                   \
  do {                                                                             \
    std::string why_;                                                              \
    if (!openWindow(why_ __VA_OPT__(, ) __VA_ARGS__)) {                            \
      ASSERT_EQ(why_.find("shaders"), std::string::npos) << why_;                  \
      GTEST_SKIP() << "no offscreen OpenGL ES 3 on this machine (" << why_ << ")"; \
    }                                                                              \
  } while (0)
