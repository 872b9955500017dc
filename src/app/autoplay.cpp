#include "app/autoplay.h"

#include "app/meter_aim.h"

#include "duel/game_controller.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "persistence/save_data.h"

namespace app {
namespace {
AutoplayReport& report() {
  static AutoplayReport r;
  return r;
}

// Frames the bot waits after a press, as a person would before the next tap.
constexpr int kThinkFrames = 30;
int cooldown = 0;
// The button that is taking the game to another screen: while it is still
// there, the bot waits instead of pressing again (which would start over).
std::uint64_t leavingBy = 0;

bool press(engine::Engine& e, const std::string& name, bool leaves = true) {
  engine::GameObject* o = e.find(name);
  if (!o || !o->activeInHierarchy()) return false;
  auto* b = o->getComponent<engine::Button>();
  if (!b || !b->press()) return false;
  ++report().presses;
  cooldown = kThinkFrames;
  if (leaves) leavingBy = o->id();
  return true;
}

void decide(engine::Engine& e) {
  if (cooldown > 0) {
    --cooldown;
    return;
  }
  if (leavingBy && e.byId(leavingBy)) return;
  leavingBy = 0;
  if (press(e, "AcceptConsent", false)) return;
  const std::string& scene = e.activeScene();
  if (scene == "MainMenu" || scene == "PlayerSelection") {
    press(e, "PlayBtn");
  } else if (scene == "LevelSelection") {
    // The furthest level that is open.
    for (int level = 9; level >= 1; --level)
      if (press(e, std::to_string(level))) return;
  } else if (scene == "GamePlay") {
    for (const char* end : {"nextButton", "NextLevel", "retryButton", "RetryLevel", "ReSetButton"}) {
      if (press(e, end)) {
        ++report().duelsEnded;
        return;
      }
    }
    // Tap when the meter is near its strongest point: at least 90% of the strength.
    auto* referee = e.findObjectOfType<GameController>();
    if (referee && referee->slider && meterAt(referee->slider->value(), kMeterPeak, 0.1f))
      press(e, "touchPannel", false);
  }
}
}  // namespace

void startAutoplay(engine::Engine& e) {
  report() = {};
  cooldown = kThinkFrames;
  leavingBy = 0;
  e.ensureSystem("autoplay", engine::Phase::FrameStart, decide);
}

void stopAutoplay(engine::Engine& e) { e.removeSystem("autoplay"); }

const AutoplayReport& autoplayReport() { return report(); }

std::string autoplaySummary() {
  std::string s = "autoplay: " + std::to_string(report().duelsEnded) + " duels ended";
  if (const SaveData* save = SaveData::Loaded())
    s += ", level " + std::to_string(save->Level) + ", " + std::to_string(save->Coins) + " coins";
  return s;
}

}  // namespace app
