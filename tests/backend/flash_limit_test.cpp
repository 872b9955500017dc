// What the player sees around a PERFECT slap and a knock-out, frame by frame
// in the window: no part of the screen (a sixteenth of it or more) flashes
// more than three times in any second, with "Reduce motion" or without; and
// with it there is no full-screen flash, no shake and no slow motion at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bridge/game_manager.h"
#include "duel/ai_fight.h"
#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "duel/turn_cues.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "persistence/save_data.h"
#include "support/window_run.h"

namespace backend_test {
namespace {

constexpr int kGrid = 4;  // the screen in 4 x 4 cells

double linear(int c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Mean relative luminance of each cell.
std::vector<double> cells(const Picture& p) {
  std::vector<double> sum(kGrid * kGrid, 0);
  std::vector<int> n(kGrid * kGrid, 0);
  for (int y = 0; y < p.h; y += 3)
    for (int x = 0; x < p.w; x += 3) {
      const auto px = p.at(x, y);
      const int c = (y * kGrid / p.h) * kGrid + x * kGrid / p.w;
      sum[c] += 0.2126 * linear(px.r) + 0.7152 * linear(px.g) + 0.0722 * linear(px.b);
      ++n[c];
    }
  for (int c = 0; c < kGrid * kGrid; ++c) sum[c] /= std::max(1, n[c]);
  return sum;
}

// Frames at which a cell's brightness turns by a tenth of full white or more
// against the way it last went: two such turns make one flash.
std::vector<int> turns(const std::vector<double>& series) {
  std::vector<int> out;
  if (series.empty()) return out;
  double extreme = series[0];
  int direction = 0;
  for (int i = 1; i < static_cast<int>(series.size()); ++i) {
    const double d = series[i] - extreme;
    const int now = d > 0 ? 1 : -1;
    if (std::fabs(d) >= 0.1 && now != direction) {
      out.push_back(i);
      direction = now;
      extreme = series[i];
    } else if ((direction > 0 && series[i] > extreme) || (direction < 0 && series[i] < extreme)) {
      extreme = series[i];
    } else if (direction == 0 && std::fabs(d) < 0.1) {
      extreme = series[i];
    }
  }
  return out;
}

class FlashLimit : public GameWindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  void frame() {
    frames(1);
    const std::vector<double> c = cells(shot());
    for (int i = 0; i < kGrid * kGrid; ++i) series[i].push_back(c[i]);
    flashShown = flashShown || eng->find("HitFlash")->activeInHierarchy();
    if (const engine::Camera* cam = engine::Camera::active(*eng)) shaken = shaken || cam->shakeOffset.length() > 0;
    slowed = slowed || (eng->animationPace() > 0 && eng->animationPace() < 1);
  }
  std::vector<std::vector<double>> series = std::vector<std::vector<double>>(kGrid * kGrid);
  bool flashShown = false, shaken = false, slowed = false;
};

TEST_P(FlashLimit, NoPartOfTheScreenFlashesMoreThanThriceASecond) {
  OPEN_WINDOW_OR_SKIP(180, 400);
  const bool calm = GetParam();
  eng->device().setReduceMotion(calm);
  SaveData::Instance = std::make_unique<SaveData>();
  SaveData::Instance->Level = 1;
  SaveData::Instance->PlayerPower = 80;  // a PERFECT slap leaves the opponent a fifth, the next knocks out
  GameManager::Instance().Initialized = true;
  GameManager::Instance().CurrentLevel = 1;
  eng->loadScene("GamePlay");
  frames(2);
  auto* game = eng->findObjectOfType<GameController>(true);
  ASSERT_NE(game, nullptr);
  eng->find("GameTutorial")->setActive(false);
  while (!TurnCues::tapStrikes(*game) && eng->time() < 10) frames(1);
  // PERFECT: the rising meter near its middle.
  while (!(game->meterRising() && game->slider->value() >= 0.47f && game->slider->value() <= 0.5f) && eng->time() < 12)
    frames(1);
  ASSERT_TRUE(eng->find("touchPannel")->getComponent<engine::Button>()->press());
  for (int i = 0; i < 60 * 3; ++i) frame();
  ASSERT_FALSE(AiFight::death);
  while (!TurnCues::tapStrikes(*game) && eng->time() < 40) frames(1);
  ASSERT_TRUE(eng->find("touchPannel")->getComponent<engine::Button>()->press());
  for (int i = 0; i < 60 * 4; ++i) frame();
  ASSERT_TRUE(AiFight::death) << "the second slap knocks out";

  int seen = 0;
  for (int c = 0; c < kGrid * kGrid; ++c) {
    const std::vector<int> t = turns(series[c]);
    seen += static_cast<int>(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
      // Seven turns inside one second would be a fourth flash.
      if (i + 6 < t.size()) {
        EXPECT_GE(t[i + 6] - t[i], 60) << "cell " << c << " from frame " << t[i];
      }
    }
  }
  if (calm) {
    EXPECT_FALSE(flashShown);
    EXPECT_FALSE(shaken);
    EXPECT_FALSE(slowed);
  } else {
    EXPECT_TRUE(flashShown);
    EXPECT_GT(seen, 0) << "the flashes are seen at all";
  }
}

INSTANTIATE_TEST_SUITE_P(Motion, FlashLimit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace
}  // namespace backend_test
