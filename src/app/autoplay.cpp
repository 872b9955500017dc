/*
 * Plays by pressing on-screen buttons from a hook that runs at the start of each frame. decide
 * sits out the pause after the last press, then waits for a button that is leaving the screen to
 * disappear, and then picks by the active scene. Its presses go through press, which does the
 * counting and sets both waits.
 */
#include "app/autoplay.h"

#include "duel/game_controller.h"
#include "duel/power_meter.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "persistence/save_data.h"

namespace app {
namespace {
// Frames the bot waits after a press, as a person would before the next tap.
constexpr int kThinkFrames = 30;
constexpr const char* kFrameHook = "autoplay";
}  // namespace

// The frame hook captures this object, so it has to be removed before the object dies; the engine
// must still exist then.
Autoplay::~Autoplay() { stop(); }

// Counts and starts the waits only once the button has taken the press, so a hidden or refusing
// button costs nothing and the caller can try the next name.
bool Autoplay::press(engine::Engine& e, const std::string& name, bool leaves) {
  engine::GameObject* o = e.find(name);
  if (!o || !o->activeInHierarchy()) return false;
  auto* b = o->getComponent<engine::Button>();
  if (!b || !b->press()) return false;
  ++report_.presses;
  cooldown_ = kThinkFrames;
  if (leaves) leavingBy_ = o->id();
  return true;
}

void Autoplay::decide(engine::Engine& e) {
  if (cooldown_ > 0) {
    --cooldown_;
    return;
  }
  // Kept as an id and looked up again each frame, so no pointer to a destroyed object is held.
  if (leavingBy_ && e.byId(leavingBy_)) return;
  leavingBy_ = 0;
  if (press(e, "AcceptConsent", false)) return;
  const std::string& scene = e.activeScene();
  if (scene == "MainMenu" || scene == "PlayerSelection") {
    press(e, "PlayBtn");
  } else if (scene == "LevelSelection") {
    // The furthest level that is open.
    for (int level = 9; level >= 1; --level)
      if (press(e, std::to_string(level))) return;
  } else if (scene == "GamePlay") {
    // Tried in this order until one takes the press, so the confirm button wins if the reset
    // button shows as well.
    for (const char* end :
         {"ConfirmResetLevels", "nextButton", "NextLevel", "retryButton", "RetryLevel", "ReSetButton", "ResetLevels"}) {
      if (press(e, end)) {
        ++report_.duelsEnded;
        return;
      }
    }
    // Tap when the meter is near its strongest point: at least 90% of the strength.
    auto* referee = e.findObjectOfType<GameController>();
    // The tap passes false for leaves: waiting for the tap surface to disappear would hold up the
    // next turn.
    if (referee && referee->slider && duel::meterAt(referee->slider->value(), duel::kMeterPeak, 0.1f))
      press(e, "touchPannel", false);
  }
}

void Autoplay::start(engine::Engine& e) {
  // Unhooks from an earlier engine first, since engine_ is overwritten below.
  stop();
  report_ = {};
  cooldown_ = kThinkFrames;
  leavingBy_ = 0;
  engine_ = &e;
  e.ensureSystem(kFrameHook, engine::Phase::FrameStart, [this](engine::Engine& eng) { decide(eng); });
}

void Autoplay::stop() {
  if (!engine_) return;
  engine_->removeSystem(kFrameHook);
  engine_ = nullptr;
}

std::string Autoplay::summary() const {
  std::string s = "autoplay: " + std::to_string(report_.duelsEnded) + " duels ended";
  if (const SaveData* save = SaveData::Loaded())
    s += ", level " + std::to_string(save->Level) + ", " + std::to_string(save->Coins) + " coins";
  return s;
}

}  // namespace app
