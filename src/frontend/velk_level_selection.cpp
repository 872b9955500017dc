#include "frontend/velk_level_selection.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "bridge/game_manager.h"
#include "bridge/scene_start.h"
#include "engine/back_key.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui_fields.h"
#include "frontend/background_load.h"
#include "persistence/save_data.h"

namespace {

std::optional<int> levelNumber(const std::string& name) {
  int n = 0;
  const char* end = name.data() + name.size();
  const auto [ptr, ec] = std::from_chars(name.data(), end, n);
  if (ec != std::errc() || ptr != end || name.empty()) return std::nullopt;
  return n;
}

// The buttons on the object, then on its shown descendants, depth first.
void collectButtons(engine::GameObject& o, std::vector<engine::Button*>& out) {
  for (auto& c : o.components())
    if (auto* b = dynamic_cast<engine::Button*>(c.get())) out.push_back(b);
  for (engine::GameObject* child : o.children())
    if (child->activeSelf() && !child->destroying()) collectButtons(*child, out);
}

}  // namespace

void Velk_LevelSelection::start() {
  if (FillBar) FillBar->setValue(0);
  engine::fields::show(LoadingScreen, false);
  startSceneController(engine());
  CacheButtons();
  LevelsInit();
}

void Velk_LevelSelection::InitializeGame() { InitializeGameOnce(engine()); }

void Velk_LevelSelection::CacheButtons() {
  if (!LevelsPanel) return;
  std::vector<engine::Button*> found;
  collectButtons(*LevelsPanel, found);

  // Every level button is named by its number. One that is not cannot be
  // placed in the order: it starts no level and stays shut.
  std::vector<std::pair<int, engine::Button*>> numbered;
  for (engine::Button* b : found) {
    if (auto n = levelNumber(b->gameObject().name)) {
      numbered.emplace_back(*n, b);
    } else {
      engine::Log::warning("Level button without a level number: \"" + b->gameObject().name + "\"");
      b->interactable = false;
    }
  }
  std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [n, b] : numbered) LevelButtons.push_back(b);

  // The level a button starts is its place in the order, not the number in its name.
  for (std::size_t i = 0; i < LevelButtons.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    LevelButtons[i]->addListener([this, level] { PlayLevel(level); });
    LevelButtons[i]->addListener([this] {
      if (ButtonClick) ButtonClick->playOneShot(ButtonClick->clip);
    });
  }
}

void Velk_LevelSelection::LevelsInit() {
  const int n = static_cast<int>(LevelButtons.size());
  if (Locked) {
    for (engine::Button* b : LevelButtons) b->interactable = false;
    const int reached = SaveData::CurrentOrNew().Level;
    for (int i = 0; i < n; ++i)
      if (i < reached && i < PlayableLevels) LevelButtons[i]->interactable = true;
  } else {
    for (int i = 0; i < n; ++i) LevelButtons[i]->interactable = i < PlayableLevels;
  }
}

void Velk_LevelSelection::PlayLevel(int level) {
  GameManager& bridge = GameManager::Instance();
  bridge.CurrentLevel = level;
  bridge.LevelChosen = true;
  bridge.SessionStatus = 1;
  engine::fields::show(LoadingScreen, true);
  startRoutine(LevelStart());
}

engine::Routine Velk_LevelSelection::LevelStart() {
  return frontend::loadBehindScreen(engine(), LoadingSequence, NextScene, async);
}

void Velk_LevelSelection::update() {
  // The phone's back key arrives as Escape; it is honoured while loading too,
  // once an alert or review prompt over the screen has been closed.
  if (engine::backKey::pressed(engine()) && !engine::backKey::closeTopDialog(engine()))
    engine().loadScene(sceneName(PreviousScene));
  frontend::showLoadProgress(async.get(), FillBar);
}

void Velk_LevelSelection::BackBtn() { engine().loadScene(sceneName(PreviousScene)); }
