// The main menu: the emblem and the game's name over a column of big
// buttons (play, how to play, rate us, quit) and a quiet reset control, with
// the help panel, the exit dialogue and the reset confirmation over them; the
// settings open from a pill at the top left, across from the store's.
#include "engine/art.h"
#include "engine/back_key.h"
#include "engine/engine.h"
#include "engine/ui_calls.h"
#include "engine/widgets.h"
#include "frontend/velk_main_menu.h"
#include "scenes/content/frontend_content.h"
#include "scenes/menus/coin_store.h"
#include "scenes/scene_builders.h"
#include "scenes/shared/menu_widgets.h"
#include "scenes/shared/settings_screen.h"

namespace scenes {

void buildMainMenu(engine::Engine& e) {
  namespace w = engine::widgets;
  using engine::GameObject;
  const MenuContent& c = frontendContent().menu;

  GameObject& holder = e.create("MainMenu");
  Velk_MainMenu& m = holder.addComponent<Velk_MainMenu>();
  m.NextScene = c.NextScene;
  menu::music(e);

  GameObject& canvas = menu::screen(e, "MenuCanvas");
  w::picture(e, "MenuGlow", &canvas, {340, 150, 400, 400}, engine::sprites::Circle, {1, 0.8f, 0.2f, 0.2f});
  w::picture(e, "MenuEmblem", &canvas, {405, 215, 270, 270}, engine::sprites::Hand, palette::kGold);
  menu::title(e, "MenuTitle", &canvas, {0, 540, engine::kReferenceWidth, 170}, c.title, 140);
  w::label(e, "MenuSubtitle", &canvas, {60, 715, 960, 70}, c.subtitle, 44, palette::kGold, true);

  // The button column and the settings pill come before the dialogs so that
  // they draw over them; what they open is bound once the dialogs exist.
  GameObject& column = w::node(e, "MenuButtons", &canvas, {190, 860, 700, 1000});
  // Across from the store's pill and as large.
  engine::Button& openSettings =
      w::button(e, "OpenSettings", &canvas, {40, 50, 330, 120}, c.settings, palette::kQuietButton, palette::kSoftText);
  w::anchor(openSettings.gameObject(), engine::AnchorX::Left, engine::AnchorY::Top);  // level with the store's pill
  // Before the dialogs, so that they draw over the open store.
  addCoinStore(e, &canvas);
  GameObject* helpCard = nullptr;
  GameObject& help =
      menu::dialog(e, "HelpScreen", &canvas, c.helpTitle, palette::kBlue, {90, 440, 900, 1040}, &helpCard);
  GameObject* exitCard = nullptr;
  GameObject& exit =
      menu::dialog(e, "ExitDialogue", &canvas, c.exitTitle, palette::kRed, {110, 620, 860, 680}, &exitCard);
  GameObject* resetCard = nullptr;
  GameObject& reset =
      menu::dialog(e, "ResetDialogue", &canvas, c.resetTitle, palette::kRed, {110, 620, 860, 680}, &resetCard);
  GameObject& settings = addSettingsPanel(e, &canvas);
  m.HelpScreen = &help;
  m.ExitDialogue = &exit;
  // The back key closes whichever of them is on top.
  for (GameObject* dialog : {&help, &exit, &reset}) dialog->addComponent<engine::Closable>();

  Velk_MainMenu* menuPtr = &m;
  GameObject* resetPtr = &reset;

  openSettings.addListener(engine::shows(settings, true));

  // PLAY goes through the fighter and level selection; CONTINUE beside it
  // goes straight back into the next unbeaten level with the last fighter.
  menu::button(e, "PlayBtn", &column, {0, 0, 340, 200}, c.play, palette::kGreen,
               engine::calls(m, &Velk_MainMenu::PlayBtn));
  menu::button(e, "ContinueBtn", &column, {360, 0, 340, 200}, c.continuePlay, palette::kOrange,
               engine::calls(m, &Velk_MainMenu::ContinueBtn));
  for (const SelectableFighter& f : frontendContent().players.Players)
    m.FighterLevelRequired.push_back(f.LevelRequired);
  menu::button(e, "OpenHelp", &column, {0, 250, 700, 140}, c.help, palette::kBlue, engine::shows(help, true));
  menu::button(e, "ShowRateUs", &column, {0, 430, 700, 140}, c.rate, palette::kGold,
               engine::calls(m, &Velk_MainMenu::ShowRateUs), palette::kInk);
  menu::button(e, "OpenExitDialogue", &column, {0, 610, 700, 140}, c.quit, palette::kMenuGrey,
               engine::shows(exit, true));
  engine::Button& openReset = menu::button(e, "OpenResetDialogue", &column, {125, 830, 450, 120}, c.reset,
                                           palette::kQuietButton, engine::shows(reset, true), palette::kSoftText);
  engine::Text& resetCaption = *openReset.gameObject().children().front()->getComponent<engine::Text>();
  w::oneLineCaption(resetCaption, resetCaption.fontSize);

  // ---- the help panel
  w::label(e, "HelpText", helpCard, {60, 200, 780, 600}, c.helpText, 44, palette::kSoftText);
  menu::button(e, "CloseHelp", helpCard, {150, 860, 600, 140}, c.helpClose, palette::kGreen,
               engine::shows(help, false));

  // ---- the exit dialogue
  w::label(e, "ExitMessage", exitCard, {60, 190, 740, 200}, c.exitMessage, 46, palette::kSoftText);
  menu::button(e, "Exit", exitCard, {60, 470, 350, 140}, c.exitYes, palette::kRed,
               engine::calls(m, &Velk_MainMenu::Exit));
  menu::button(e, "CloseExitDialogue", exitCard, {450, 470, 350, 140}, c.exitNo, palette::kGreen,
               engine::shows(exit, false));

  // ---- the reset confirmation in front of ResetSaveData
  w::label(e, "ResetMessage", resetCard, {60, 190, 740, 200}, c.resetMessage, 44, palette::kSoftText);
  menu::button(e, "ResetSaveData", resetCard, {60, 470, 350, 140}, c.resetYes, palette::kRed, [menuPtr, resetPtr] {
    menuPtr->ResetSaveData();
    resetPtr->setActive(false);
  });
  menu::button(e, "CloseResetDialogue", resetCard, {450, 470, 350, 140}, c.resetNo, palette::kMenuGrey,
               engine::shows(reset, false));
}

}  // namespace scenes
