// The level selection: a title bar with the back button and a panel of
// level cards in two columns, each named by its level number and showing the
// level's title, with a lock over the shut ones; the loading screen covers
// everything once a level starts.
#include <algorithm>
#include <string>

#include "engine/art.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui_calls.h"
#include "engine/widgets.h"
#include "frontend/lock_badge.h"
#include "frontend/velk_level_selection.h"
#include "persistence/level_stars.h"
#include "scenes/content/frontend_content.h"
#include "scenes/content/level_content.h"
#include "scenes/scene_builders.h"
#include "scenes/shared/menu_widgets.h"
#include "scenes/shared/star_row.h"

namespace scenes {
namespace {
namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;

const Color kCardColours[] = {
    {0.20f, 0.50f, 0.95f, 1}, {0.18f, 0.66f, 0.40f, 1}, {0.95f, 0.55f, 0.15f, 1},
    {0.58f, 0.32f, 0.85f, 1}, {0.88f, 0.28f, 0.32f, 1}, {0.10f, 0.62f, 0.66f, 1},
};

constexpr float kPanelW = 960, kPanelH = 1580;

// One level card: a button named by its number, with the number, the word
// above it, the stars won on it, the level's title and a lock shown while
// the button is shut.
void levelCard(engine::Engine& e, GameObject& panel, int number, engine::Rect r, const std::string& word,
               const std::string& levelTitle) {
  const std::string name = std::to_string(number);
  const Color colour = kCardColours[(number - 1) % std::size(kCardColours)];
  GameObject& card = w::panel(e, name, &panel, r, colour, 44);
  auto& button = card.addComponent<engine::Button>();
  button.normalColor = colour;
  const float numberH = std::min(220.0f, r.h * 0.48f);
  w::label(e, name + "/Word", &card, {0, r.h * 0.08f, r.w, 60}, word, 40, {1, 1, 1, 0.85f}, true);
  w::label(e, name + "/Number", &card, {0, r.h * 0.08f + 50, r.w, numberH}, name, numberH * 0.8f, palette::kWhite,
           true);
  starRow(e, name + "/Star", &card, {r.w * 0.2f, r.h - 172, r.w * 0.6f, 58}, LevelStars::of(number));
  if (!levelTitle.empty())
    w::label(e, name + "/Title", &card, {12, r.h - 118, r.w - 24, 96}, levelTitle, 36, palette::kWhite, true);
  const float lockSize = std::min(100.0f, r.h * 0.3f);
  engine::Image& lock = w::picture(e, name + "/Lock", &card, {r.w - lockSize - 16, 16, lockSize, lockSize},
                                   engine::sprites::Lock, palette::kWhite);
  lock.gameObject().setActive(false);
  LockBadge& badge = card.addComponent<LockBadge>();
  badge.watched = &button;
  badge.badge = &lock.gameObject();
}
}  // namespace

void buildLevelSelection(engine::Engine& e) {
  const LevelSelectionContent& c = frontendContent().levels;
  const LevelContent* levels = levelContent();

  GameObject& holder = e.create("LevelSelection");
  Velk_LevelSelection& s = holder.addComponent<Velk_LevelSelection>();
  s.PreviousScene = c.PreviousScene;
  s.NextScene = c.NextScene;
  s.Locked = c.Locked;
  s.PlayableLevels = c.PlayableLevels;
  s.LoadingSequence = c.LoadingSequence;
  menu::music(e);

  GameObject& click = e.create("ButtonClick");
  click.listed = true;
  auto& clickSource = click.addComponent<engine::AudioSource>();
  clickSource.clip = engine::clips::Click;
  s.ButtonClick = &clickSource;

  GameObject& canvas = menu::screen(e, "LevelCanvas");
  menu::topBar(menu::iconButton(e, "BackBtn", &canvas, {40, 60, 140, 140}, engine::sprites::Back, "",
                                palette::kMenuGrey, engine::calls(s, &Velk_LevelSelection::BackBtn)),
               menu::title(e, "LevelSelectionTitle", &canvas, {200, 70, 680, 120}, c.title, 72));

  GameObject& panel = w::panel(e, "LevelsPanel", &canvas, {60, 260, kPanelW, kPanelH}, {0, 0, 0, 0.22f}, 48);
  s.LevelsPanel = &panel;
  const int rows = (c.LevelButtons + 1) / 2;
  const float gap = 30;
  const float rowH = std::min(500.0f, (kPanelH - gap) / static_cast<float>(rows));
  const float cardW = (kPanelW - 3 * gap) / 2;
  for (int i = 0; i < c.LevelButtons; ++i) {
    const int col = i % 2, row = i / 2;
    const engine::Rect r{gap + col * (cardW + gap), gap + row * rowH, cardW, rowH - gap};
    const std::string levelTitle =
        levels && i < static_cast<int>(levels->Levels.size()) ? levels->Levels[i].title : std::string();
    levelCard(e, panel, i + 1, r, c.level, levelTitle);
  }

  menu::Loading loading = menu::loadingScreen(e, "LoadingScreen", "FillBar", &canvas, c.loading);
  s.LoadingScreen = loading.screen;
  s.FillBar = loading.bar;
}

}  // namespace scenes
