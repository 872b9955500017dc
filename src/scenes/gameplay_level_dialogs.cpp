// The level's screen layer over the duel screen, in the 1080 x 1920 layout:
// a top bar (exit, countdown, help, pause), the task instruction and the
// fighters' name tags, all kept to the top of the screen, then the dialogs,
// each a dimmed full-screen overlay with a card whose empty rows close up:
// level complete, final complete, level failed (the first and the last with
// a rewarded-video coin offer), exit, pause and its settings, help; the pop-up of coins paid
// by a video under the top bar and, on top of everything, the loading screen.
#include <functional>

#include "duel/game_controller.h"
#include "engine/art.h"
#include "engine/back_key.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/ui_calls.h"
#include "engine/ui_fields.h"
#include "engine/widgets.h"
#include "levelplay/loss_tip.h"
#include "levelplay/popup_timer.h"
#include "levelplay/result_card.h"
#include "levelplay/velk_game_controller.h"
#include "scenes/fighter_content.h"
#include "scenes/gameplay_dialog.h"
#include "scenes/gameplay_level_parts.h"
#include "scenes/gameplay_refs.h"
#include "scenes/palette.h"
#include "scenes/settings_screen.h"
#include "scenes/short_screen_hud.h"

namespace scenes {
namespace {

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;
using engine::Rect;

using namespace palette;

constexpr float kCardX = 110, kCardW = 860;
constexpr float kCoinRowsH = 170;  // the REWARD and TOTAL COINS rows of an end dialog

class Layout {
 public:
  Layout(engine::Engine& e, GameObject& root) : e_(e), root_(root) {}

  // A hidden full-screen dialog with its card; answers the card.
  GameObject& dialog(const std::string& name, const std::string& title, Color accent, float cardY, float cardH,
                     GameObject** dialogOut) {
    return gameplayDialog(e_, root_, name, title, accent, {kCardX, cardY, kCardW, cardH}, dialogOut);
  }

  // A wide button on a card at row y, calling fn.
  engine::Button& button(GameObject& card, const std::string& name, float y, const std::string& caption, Color colour,
                         std::function<void()> fn) {
    engine::Button& b = w::button(e_, name, &card, {130, y, kCardW - 260, 130}, caption, colour);
    b.addListener(std::move(fn));
    return b;
  }

  // "(video) +250 COINS" on a card at row y: the rewarded-video coin offer,
  // shown by the controller while a video is ready.
  engine::Button& videoOffer(GameObject& card, const std::string& name, float y, std::function<void()> fn) {
    engine::Text* caption = nullptr;
    engine::Button& b =
        w::button(e_, name, &card, {130, y, kCardW - 260, 130}, "+250 COINS", kOrange, kWhite, &caption);
    caption->gameObject().getComponent<engine::RectTransform>()->rect = {110, 0, kCardW - 390, 130};
    w::picture(e_, name + "Video", &b.gameObject(), {30, 22, 86, 86}, engine::sprites::Video);
    b.addListener(std::move(fn));
    b.gameObject().setActive(false);
    return b;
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

void buildLevelDialogs(engine::Engine& e, const levelplay::LevelContent& content, const GamePlayRefs& refs,
                       Velk_GameController& c) {
  const levelplay::DialogTexts& texts = content.Dialogs;
  Game_Dialogues& d = c.Game_Elements;
  GameObject& root = w::node(e, "LevelCanvas", nullptr, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight});
  Layout ui(e, root);

  // ---- top bar. Folded on a short screen (scenes/short_screen_hud.h): the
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
    const levelplay::FighterDef& f = content.Players[i];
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

  // ---- the end dialogs. At the end of a duel each takes the place of the
  // duel's own panel, carrying its reward and the coins in rows of its own
  // (closed up when no duel has paid, as on a level lost to the clock).
  auto* result = &root.addComponent<levelplay::ResultCard>();
  if (auto* game = e.findObjectOfType<GameController>(true))
    result->duelPanels = {{game->completePannel, game->rewardCoinsText, game->totalCoinsText},
                          {game->failPannel, game->rewardCoinsTextFail, game->totalCoinsTextFail}};
  auto resultCoins = [&e, result](GameObject& card, GameObject* dialog, const std::string& name, float y) {
    GameObject& rows = w::node(e, name + "Coins", &card, {0, y, kCardW, kCoinRowsH});
    levelplay::ResultCard::LevelDialog l{dialog, &rows, nullptr, nullptr};
    coinRows(e, rows, name, 0, &l.reward, &l.total, name + "Reward", name + "Total");
    rows.setActive(false);
    result->levelDialogs.push_back(l);
  };

  // ---- level complete
  GameObject& complete =
      ui.dialog("LevelComplete", texts.levelComplete, kGreen, 360, 1040 + kCoinRowsH, &d.LevelComplete);
  w::picture(e, "LevelCompleteTrophy", &complete, {330, 190, 200, 200}, engine::sprites::Trophy);
  resultCoins(complete, d.LevelComplete, "LevelComplete", 440);
  constexpr float kC = kCoinRowsH;
  if (refs.NextButton) {
    c.NextButton = refs.NextButton;
    ui.button(complete, "NextLevel", 430 + kC, "NEXT LEVEL", kGreen, engine::calls(c, &Velk_GameController::NextLevel));
  } else {
    c.NextButton = &ui.button(complete, "NextButton", 430 + kC, "NEXT LEVEL", kGreen,
                              engine::calls(c, &Velk_GameController::NextLevel))
                        .gameObject();
  }
  ui.button(complete, "CompleteRetryLevel", 580 + kC, "RETRY", kBlue,
            engine::calls(c, &Velk_GameController::RetryLevel));
  ui.button(complete, "CompleteMainMenu", 730 + kC, "MAIN MENU", kPlayGrey,
            engine::calls(c, &Velk_GameController::MainMenu));
  c.succesGetRewardButton =
      &ui.videoOffer(complete, "succesGetRewardButton", 880 + kC, engine::calls(c, &Velk_GameController::GetReward))
           .gameObject();

  // ---- final level complete
  GameObject& champion = ui.dialog("FinalComplete", texts.finalComplete, kGold, 440, 880 + kC, &d.FinalComplete);
  w::picture(e, "FinalCompleteTrophy", &champion, {330, 190, 200, 200}, engine::sprites::Trophy);
  w::label(e, "FinalCompleteText", &champion, {60, 400, kCardW - 120, 120}, "Every level cleared!", 44);
  resultCoins(champion, d.FinalComplete, "FinalComplete", 560);
  if (refs.ReSetButton) {
    c.ReSetButton = refs.ReSetButton;
    ui.button(champion, "ResetLevels", 560 + kC, "PLAY AGAIN", kGreen,
              engine::calls(c, &Velk_GameController::ResetLevels));
  } else {
    engine::Button& reset = ui.button(champion, "ReSetButton", 560 + kC, "PLAY AGAIN", kGreen,
                                      engine::calls(c, &Velk_GameController::ResetLevels));
    reset.gameObject().setActive(false);  // shown once the last level is won
    c.ReSetButton = &reset.gameObject();
  }
  ui.button(champion, "FinalMainMenu", 710 + kC, "MAIN MENU", kPlayGrey,
            engine::calls(c, &Velk_GameController::MainMenu));

  // ---- level failed, with the reason when one is given
  GameObject& failed = ui.dialog("LevelFailed", texts.levelFailed, kRed, 420, 900 + kC, &d.LevelFailed);
  GameObject& reason = w::node(e, "ReasonObject", &failed, {60, 180, kCardW - 120, 220});
  reason.listed = true;
  reason.setActive(false);
  d.ReasonObject = &reason;
  d.GameOverLogo = &w::picture(e, "GameOverLogo", &reason, {0, 20, 180, 180}, "");
  d.GameOverText = &w::label(e, "GameOverText", &reason, {200, 20, kCardW - 320, 180}, "", 52, kWhite, true);
  resultCoins(failed, d.LevelFailed, "LevelFailed", 410);
  ui.button(failed, "RetryLevel", 430 + kC, "RETRY", kBlue, engine::calls(c, &Velk_GameController::RetryLevel));
  ui.button(failed, "MainMenu", 580 + kC, "MAIN MENU", kPlayGrey, engine::calls(c, &Velk_GameController::MainMenu));
  c.failGetRewardButton =
      &ui.videoOffer(failed, "failGetRewardButton", 730 + kC, engine::calls(c, &Velk_GameController::GetReward))
           .gameObject();
  // The first lost level ever: how to get stronger, under the card (the
  // coins pop-up has the top).
  GameObject& tip = w::panel(e, "LossTip", d.LevelFailed, {kCardX, 1510, kCardW, 180}, kPlayCard, 40);
  tip.getComponent<engine::Image>()->raycastTarget = false;
  w::picture(e, "LossTipBolt", &tip, {30, 45, 90, 90}, engine::sprites::Bolt);
  w::label(e, "LossTipTitle", &tip, {140, 12, kCardW - 170, 50}, "GET STRONGER", 40, kGold, true, engine::TextAlign::Left);
  w::label(e, "LossTipText", &tip, {140, 62, kCardW - 170, 108},
           "Buy Get Health and Get Power: each boost is yours for good.", 38, kWhite, false,
           engine::TextAlign::Left);
  tip.setActive(false);
  d.LevelFailed->addComponent<levelplay::LossTip>().tip = &tip;

  // ---- starting over asks first, naming what goes back to the start and
  // what stays (the reset's own rule: level 1, health 100, power 45)
  GameObject* startOver = nullptr;
  GameObject& startOverCard = ui.dialog("ResetLevelsDialog", "START OVER?", kRed, 560, 720, &startOver);
  w::label(e, "ResetLevelsMessage", &startOverCard, {60, 180, kCardW - 120, 240},
           "Back to level 1, with 100 health and 45 power. Your coins and boost prices stay.", 44);
  ui.button(startOverCard, "ConfirmResetLevels", 440, "START OVER", kRed,
            engine::calls(c, &Velk_GameController::ResetLevels));
  ui.button(startOverCard, "CancelResetLevels", 580, "CANCEL", kPlayGrey, [startOver] { show(startOver, false); });
  startOver->addComponent<engine::Closable>();
  // Every PLAY AGAIN opens it: the champion's and the duel panel's.
  auto askFirst = [startOver] { show(startOver, true); };
  for (GameObject* again : {e.find("ResetLevels"), c.ReSetButton})
    if (engine::Button* b = again ? again->getComponent<engine::Button>() : nullptr) {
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
  w::label(e, "HelpText", &help, {60, 380, kCardW - 120, 300}, texts.help, 42);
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
  GameObject& loading =
      w::panel(e, "LoadingScreen", &root, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, {0.05f, 0.06f, 0.1f, 1});
  w::label(e, "LoadingText", &loading, {0, 900, engine::kReferenceWidth, 120}, texts.loading, 64, kWhite, true);
  loading.setActive(false);
  d.LoadingScreen = &loading;
}

}  // namespace scenes
