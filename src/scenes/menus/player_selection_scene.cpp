// The player selection: a title bar with the back button, the fighter on a
// lit stage between the previous and next arrows, the locked fighter's
// message, a card of three rating bars, the fight button and, over
// everything once play starts, the loading screen.
#include <string>

#include "engine/art.h"
#include "engine/back_key.h"
#include "engine/engine.h"
#include "engine/ui_calls.h"
#include "engine/widgets.h"
#include "frontend/lock_badge.h"
#include "frontend/velk_player_selection.h"
#include "scenes/content/frontend_content.h"
#include "scenes/menus/fighter_preview.h"
#include "scenes/scene_builders.h"
#include "scenes/shared/menu_widgets.h"

namespace scenes {
namespace {
namespace w = engine::widgets;
using engine::GameObject;

// One rating row of the card: caption, track and the filled bar named `name`.
engine::Image& ratingRow(engine::Engine& e, GameObject& card, const std::string& name, const std::string& caption,
                         float y) {
  engine::Text& label = w::label(e, name + "Label", &card, {40, y, 350, 90}, caption, 38, palette::kSoftText, true);
  label.align = engine::TextAlign::Left;
  GameObject& track = w::panel(e, name + "Track", &card, {410, y + 23, 450, 44}, palette::kTrack, 22);
  track.getComponent<engine::Image>()->raycastTarget = false;
  GameObject& bar = w::panel(e, name, &card, {410, y + 23, 450, 44}, palette::kGold, 22);
  engine::Image& img = *bar.getComponent<engine::Image>();
  img.filled = true;
  img.raycastTarget = false;
  return img;
}
}  // namespace

void buildPlayerSelection(engine::Engine& e) {
  const PlayerSelectionContent& c = frontendContent().players;

  GameObject& holder = e.create("PlayerSelection");
  Velk_PlayerSelection& s = holder.addComponent<Velk_PlayerSelection>();
  s.PreviousScene = c.PreviousScene;
  s.NextScene = c.NextScene;
  s.LoadingSequence = c.LoadingSequence;
  menu::music(e);
  // The back key goes back, as the back button does.
  holder.addComponent<engine::BackKeyAction>().action = engine::calls(s, &Velk_PlayerSelection::BackBtn);
  Selection_Elements& ui = s.Selection_UI;

  GameObject& canvas = menu::screen(e, "SelectionCanvas");
  menu::topBar(menu::iconButton(e, "BackBtn", &canvas, {40, 60, 140, 140}, engine::sprites::Back, "",
                                palette::kMenuGrey, engine::calls(s, &Velk_PlayerSelection::BackBtn)),
               menu::title(e, "SelectionTitle", &canvas, {190, 70, 700, 120}, c.title, 52));

  // ---- the stage: one fighter shown at a time, in 3D when the fighters
  // content is there (the backdrop then lets the camera's picture through),
  // else as a portrait in the fighter's colour.
  GameObject* preview = buildPreviewCamera(e);
  if (preview)
    if (GameObject* backdrop = e.find("SelectionCanvasBackdrop")) backdrop->getComponent<engine::Image>()->color.a = 0;
  GameObject& stage = w::node(e, "Stage", &canvas, {140, 260, 800, 840});
  // The light lies under a portrait but would veil a fighter in 3D.
  w::picture(e, "StageLight", &stage, {50, 0, 700, 700}, engine::sprites::Circle, {1, 1, 1, 0.08f})
      .gameObject()
      .setActive(!preview);
  w::panel(e, "StageFloor", &stage, {100, 640, 600, 60}, {0, 0, 0, 0.25f}, 30)
      .getComponent<engine::Image>()
      ->raycastTarget = false;
  for (std::size_t i = 0; i < c.Players.size(); ++i) {
    const SelectableFighter& f = c.Players[i];
    const std::string name = "PlayerObject_" + std::to_string(i + 1);
    GameObject& fighter = w::node(e, name, &stage, {0, 0, 800, 840});
    fighter.listed = true;
    if (preview) {
      previewFighter(e, f.Name, fighter);
    } else {
      // A white-free tint paints the portrait's shirt in the fighter's colour.
      w::picture(e, name + "/Portrait", &fighter, {125, 60, 550, 550}, engine::sprites::PortraitPlayer, f.color);
    }
    w::label(e, name + "/Name", &fighter, {0, 720, 800, 120}, f.Name, 92, palette::kGold, true);
    s.Players.push_back({f.Name, f.Info, &fighter, f.Speed, f.Handling, f.Acceleration, false, f.LevelRequired});
  }
  engine::Image& lock =
      w::picture(e, "FighterLock", &stage, {290, 200, 220, 220}, engine::sprites::Lock, palette::kWhite);
  lock.gameObject().setActive(false);

  ui.PrevBtn = &menu::iconButton(e, "PrevBtn", &canvas, {30, 520, 150, 150}, "", "<", palette::kBlue,
                                 engine::calls(s, &Velk_PlayerSelection::Previous))
                    .gameObject();
  ui.NextBtn = &menu::iconButton(e, "NextBtn", &canvas, {900, 520, 150, 150}, "", ">", palette::kBlue,
                                 engine::calls(s, &Velk_PlayerSelection::Next))
                    .gameObject();

  ui.InfoText = &w::label(e, "InfoText", &canvas, {60, 1120, 960, 90}, "", 46, {1, 0.55f, 0.45f, 1}, true);

  // ---- the ratings
  GameObject& card = w::panel(e, "RatingCard", &canvas, {90, 1230, 900, 390}, palette::kMenuCard, 40);
  ui.Speed_Bar = &ratingRow(e, card, "Speed_Bar", c.speed, 30);
  ui.Handling_Bar = &ratingRow(e, card, "Handling_Bar", c.handling, 150);
  ui.Acceleration_Bar = &ratingRow(e, card, "Acceleration_Bar", c.acceleration, 270);

  ui.PlayBtn = &menu::button(e, "PlayBtn", &canvas, {190, 1680, 700, 180}, c.play, palette::kGreen,
                             engine::calls(s, &Velk_PlayerSelection::PlayLevel));
  LockBadge& badge = stage.addComponent<LockBadge>();
  badge.watched = ui.PlayBtn;
  badge.badge = &lock.gameObject();

  // ---- over everything: the loading screen
  menu::Loading loading = menu::loadingScreen(e, "LoadingScreen", "FillBar", &canvas, c.loading);
  ui.LoadingScreen = loading.screen;
  ui.FillBar = loading.bar;
}

}  // namespace scenes
