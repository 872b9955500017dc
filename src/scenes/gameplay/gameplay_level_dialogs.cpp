// The level's screen layer over the duel screen, in the 1080 x 1920 layout:
// a top bar (exit, countdown, help, pause), the task instruction and the
// fighters' name tags, all kept to the top of the screen, then the dialogs,
// each a dimmed full-screen overlay with a card whose empty rows close up:
// the result cards (gameplay_result_cards.cpp), the start-over question,
// exit, pause and its settings, help; the pop-up of coins paid by a video
// under the top bar and, on top of everything, the loading screen.
#include <functional>
#include <utility>

#include "engine/art.h"
#include "engine/back_key.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/ui_calls.h"
#include "engine/ui_fields.h"
#include "engine/widgets.h"
#include "levelplay/popup_timer.h"
#include "levelplay/velk_game_controller.h"
#include "scenes/content/fighter_content.h"
#include "scenes/gameplay/gameplay_dialog.h"
#include "scenes/gameplay/gameplay_level_parts.h"
#include "scenes/gameplay/gameplay_refs.h"
#include "scenes/gameplay/short_screen_hud.h"
#include "scenes/shared/palette.h"
#include "scenes/shared/settings_screen.h"

namespace scenes {
namespace {

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;

using namespace palette;

class Layout {
 public:
  Layout(engine::Engine& e, GameObject& root) : e_(e), root_(root) {}

  // A hidden full-screen dialog with its card; answers the card.
  GameObject& dialog(const std::string& name, const std::string& title, Color accent, float cardY, float cardH,
                     GameObject** dialogOut) {
    return gameplayDialog(e_, root_, name, title, accent, {kDialogCardX, cardY, kDialogCardW, cardH}, dialogOut);
  }

  // A wide button on a card at row y, calling fn.
  engine::Button& button(GameObject& card, const std::string& name, float y, const std::string& caption, Color colour,
                         std::function<void()> fn) {
    return dialogButton(e_, card, name, y, caption, colour, std::move(fn));
  }

  // A round button of the top bar.
  engine::Button& roundButton(const std::string& name, float x, const std::string& caption, std::function<void()> fn) {
    engine::Button& b = w::button(e_, name, &root_, {x, 40, 130, 130}, caption, kShade);
    w::anchor(b.gameObject(), x < engine::kReferenceWidth / 2 ? engine::AnchorX::Left : engine::AnchorX::Right,
              engine::AnchorY::Top);
    shortScreenHud(e_).fold(b.gameObject(), {x, 20, 130, 130});
    b.addListener(std::move(fn));
    return b;
  }

 private:
  engine::Engine& e_;
  GameObject& root_;
};

using engine::fields::show;

}  // namespace

void buildLevelDialogs(engine::Engine& e, const LevelContent& content, const GamePlayRefs& refs,
                       Velk_GameController& c) {
  const DialogTexts& texts = content.Dialogs;
  Game_Dialogues& d = c.Game_Elements;
  GameObject& root = w::node(e, "LevelCanvas", nullptr, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight});
  Layout ui(e, root);

  // ---- top bar. Folded on a short screen (scenes/gameplay/short_screen_hud.h): the
  // buttons at y 20..150 with the task line between them, and the countdown
  // and the name tags at y 160..240.
  ShortScreenHud& hud = shortScreenHud(e);
  ui.roundButton("OpenGameExit", 30, "<", [&d] { show(d.GameExit, true); });
  GameObject& timer = w::panel(e, "Timer", &root, {380, 40, 320, 130}, kShade, 40);
  w::anchor(timer, engine::AnchorX::Auto, engine::AnchorY::Top);
  timer.getComponent<engine::Image>()->raycastTarget = false;
  hud.fold(timer, {420, 160, 240, 80});
  d.Timer = &timer;
  d.Timer_txt = &w::label(e, "Timer_txt", &timer, {0, 0, 320, 130}, "00:00", 76, kWhite, true);
  hud.fold(d.Timer_txt->gameObject(), {0, 0, 240, 80}, 64);
  timer.setActive(false);  // the set-up shows it on a timed level
  ui.roundButton("OpenHelp", 770, "?", [&d] { show(d.HelpScreen, true); });
  ui.roundButton("PauseGame", 920, "II", [&c, &d] {
    show(d.PauseMenu, true);
    c.PauseGame();
  });
  GameObject& bar = w::panel(e, "InstructionBar", &root, {90, 195, 900, 90}, kShade, 30);
  w::anchor(bar, engine::AnchorX::Auto, engine::AnchorY::Top);
  bar.getComponent<engine::Image>()->raycastTarget = false;
  hud.fold(bar, {175, 20, 580, 130});
  d.InstructionText = &w::label(e, "InstructionText", &bar, {20, 0, 860, 90}, "", 40);
  hud.fold(d.InstructionText->gameObject(), {14, 0, 552, 130}, 36);

  // ---- the fighters' controls: a name tag each, shown for the active fighter.
  // They belong to the duel screen, so that its end panels cover them.
  GameObject& tagParent = refs.gamePannel ? *refs.gamePannel : root;
  for (std::size_t i = 0; i < content.Players.size() && i < c.Players.size(); ++i) {
    const PlayerDef& f = content.Players[i];
    GameObject& tag = w::node(e, f.PlayerControls, &tagParent, {30, 300, 380, 80});
    w::anchor(tag, engine::AnchorX::Left, engine::AnchorY::Top);
    hud.fold(tag, {30, 160, 380, 80});
    auto& group = tag.addComponent<engine::ControlGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    // On a dark pill, so the gold name reads over a bright sky.
    w::backdrop(e, "", &tag, {0, 0, 380, 80}, kBand, 40);
    const FighterContent* looks = fighterContent();
    w::picture(e, f.PlayerControls + "/Portrait", &tag, {0, 0, 80, 80}, engine::sprites::PortraitPlayer,
               looks ? looks->player(f.name).tint : Color{1, 1, 1, 1});
    engine::Text& name = w::label(e, f.PlayerControls + "/Name", &tag, {95, 0, 285, 80}, f.name, 42, kGold, true);
    name.align = engine::TextAlign::Left;
    c.Players[i].PlayerControls = &group;
  }

  // ---- the result cards (gameplay_result_cards.cpp)
  engine::Button* playAgain = buildLevelResultCards(e, root, texts, refs, c);

  // ---- starting over asks first, naming what goes back to the start and
  // what stays (the reset's own rule: level 1, health 100, power 45)
  GameObject* startOver = nullptr;
  GameObject& startOverCard = ui.dialog("ResetLevelsDialog", "START OVER?", kRed, 560, 720, &startOver);
  w::label(e, "ResetLevelsMessage", &startOverCard, {60, 180, kDialogCardW - 120, 240},
           "Back to level 1, with 100 health and 45 power. Your coins and boost prices stay.", 44);
  ui.button(startOverCard, "ConfirmResetLevels", 440, "START OVER", kRed,
            engine::calls(c, &Velk_GameController::ResetLevels));
  ui.button(startOverCard, "CancelResetLevels", 580, "CANCEL", kPlayGrey, [startOver] { show(startOver, false); });
  startOver->addComponent<engine::Closable>();
  // Every PLAY AGAIN opens it: the champion's and the duel panel's.
  auto askFirst = [startOver] { show(startOver, true); };
  for (engine::Button* b : {playAgain, c.ReSetButton ? c.ReSetButton->getComponent<engine::Button>() : nullptr})
    if (b) {
      b->removeAllListeners();
      b->addListener(askFirst);
    }

  // ---- leave the fight?
  GameObject& exit = ui.dialog("GameExit", texts.gameExit, kPlayGrey, 640, 560, &d.GameExit);
  ui.button(exit, "GameExitMainMenu", 200, "LEAVE", kRed, engine::calls(c, &Velk_GameController::MainMenu));
  ui.button(exit, "GameExitStay", 360, "STAY", kBlue, [&d] { show(d.GameExit, false); });

  // ---- pause
  GameObject& pause = ui.dialog("PauseMenu", texts.pause, kBlue, 480, 900, &d.PauseMenu);
  ui.button(pause, "ResumeGame", 200, "RESUME", kGreen, [&c, &d] {
    show(d.PauseMenu, false);
    c.ResumeGame();
  });
  ui.button(pause, "PauseRetryLevel", 360, "RESTART LEVEL", kBlue, engine::calls(c, &Velk_GameController::RetryLevel));
  ui.button(pause, "PauseMainMenu", 680, "MAIN MENU", kPlayGrey, engine::calls(c, &Velk_GameController::MainMenu));
  // Over the pause menu, which stays beneath it.
  GameObject* settings = &addSettingsPanel(e, &root);
  ui.button(pause, "OpenSettings", 520, "SETTINGS", kPlayGrey, [settings] { settings->setActive(true); });

  // ---- help
  GameObject& help = ui.dialog("HelpScreen", "HOW TO SLAP", kBlue, 480, 900, &d.HelpScreen);
  w::picture(e, "HelpHand", &help, {340, 180, 180, 180}, engine::sprites::Hand);
  w::label(e, "HelpText", &help, {60, 380, kDialogCardW - 120, 300}, texts.help, 42);
  ui.button(help, "CloseHelp", 720, "GOT IT", kGreen, [&d] { show(d.HelpScreen, false); });

  // ---- coins paid by a rewarded video: a pop-up that lets touches through
  // and goes by itself, over the level's instruction under the top bar, so
  // that it covers neither the tap prompt and the meter at the foot nor an
  // end panel's card (folded, over the task line between the top bar's buttons)
  GameObject& congrats = w::panel(e, "CongratePannel", &root, {140, 182, 800, 116}, kPlayCard, 40);
  w::anchor(congrats, engine::AnchorX::Auto, engine::AnchorY::Top);
  hud.fold(congrats, {175, 20, 580, 130});
  congrats.getComponent<engine::Image>()->raycastTarget = false;
  engine::Image& coin = w::picture(e, "CongrateCoin", &congrats, {24, 13, 90, 90}, engine::sprites::Coin);
  coin.raycastTarget = false;
  hud.fold(coin.gameObject(), {16, 20, 90, 90});
  hud.fold(w::label(e, "CongrateTitle", &congrats, {124, 6, 652, 46}, "CONGRATULATIONS!", 36, kGold, true).gameObject(),
           {110, 10, 456, 46});
  hud.fold(w::label(e, "CongrateText", &congrats, {124, 50, 652, 62}, "+250 COINS", 52, kWhite, true).gameObject(),
           {110, 58, 456, 62});
  congrats.addComponent<levelplay::PopupTimer>().seconds = 2.0;
  congrats.setActive(false);
  c.CongratePannel = &congrats;

  // ---- loading, over everything
  GameObject& loading = w::panel(e, "LoadingScreen", &root, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight},
                                 {0.05f, 0.06f, 0.1f, 1});
  w::label(e, "LoadingText", &loading, {0, 900, engine::kReferenceWidth, 120}, texts.loading, 64, kWhite, true);
  loading.setActive(false);
  d.LoadingScreen = &loading;
}

}  // namespace scenes
