// The result cards at the end of a duel, in the 1080 x 1920 layout: the
// duel's win and loss panels (YOU WIN!, YOU LOSE, opened by the duel) and the
// level's dialogs that then take their place (LEVEL COMPLETE, the champion's
// card after the last level, LEVEL FAILED; levelplay/result_card.h). Each is a
// dimmed overlay with a card whose empty rows close up: the trophy (on a win
// the stars take its place, gameplay_stars.cpp) or the loss's mark, the
// reward and the total coins, the next step, the rewarded-video coin offer,
// the main menu and, on every win card, RATE US.
#include <functional>
#include <string>

#include "duel/game_controller.h"
#include "engine/art.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/ui_calls.h"
#include "engine/widgets.h"
#include "levelplay/loss_tip.h"
#include "levelplay/result_card.h"
#include "levelplay/velk_game_controller.h"
#include "scenes/gameplay/gameplay_dialog.h"
#include "scenes/gameplay/gameplay_duel_parts.h"
#include "scenes/gameplay/gameplay_level_parts.h"
#include "scenes/gameplay/gameplay_refs.h"
#include "scenes/shared/palette.h"

namespace scenes {
namespace {

namespace w = engine::widgets;
using engine::GameObject;
using engine::Rect;
using namespace palette;

// "(star) RATE US" in ink on gold, as on the main menu.
engine::Button& rateUsButton(engine::Engine& e, GameObject& card, const std::string& name, Rect r, float fontSize) {
  engine::Text* caption = nullptr;
  engine::Button& b = w::button(e, name, &card, r, "RATE US", kGold, kInk, &caption);
  const float star = 64, gap = 16;
  // The star and the caption side by side, centred together on the button.
  const float textW = fontSize * 5.0f, left = (r.w - star - gap - textW) / 2;
  caption->gameObject().getComponent<engine::RectTransform>()->rect = {left + star + gap, 0, textW, r.h};
  w::oneLineCaption(*caption, fontSize);
  w::picture(e, name + "Star", &b.gameObject(), {left, (r.h - star) / 2, star, star}, engine::sprites::Star, kInk);
  return b;
}

// ---- the duel's panels
// Their rows: the next (or play again) button, the video offer, then the main
// menu (beside RATE US on the win panel, a fingertip high), the card ending
// 30 under the last.
constexpr Rect kLossCard{110, 400, 860, 1120};
constexpr float kNextRowY = 710, kOfferRowY = 850, kMenuRowY = 990, kWinMenuRowH = 132;
constexpr Rect kWinCard{110, 400, 860, kMenuRowY + kWinMenuRowH + 30};

// A wide card button, hidden or shown as asked.
GameObject& cardButton(engine::Engine& e, GameObject& card, const std::string& name, Rect r, const std::string& caption,
                       engine::Color colour, bool shown) {
  GameObject& b = w::button(e, name, &card, r, caption, colour).gameObject();
  b.setActive(shown);
  return b;
}

// "(video) +250 COINS": the rewarded-video coin offer of an end panel.
GameObject& rewardOffer(engine::Engine& e, GameObject& card, const std::string& name) {
  engine::Text* caption = nullptr;
  GameObject& b =
      w::button(e, name, &card, {130, kOfferRowY, 600, 120}, "+250 COINS", kOrange, kWhite, &caption).gameObject();
  caption->gameObject().getComponent<engine::RectTransform>()->rect = {100, 0, 480, 120};
  w::picture(e, name + "Video", &b, {30, 20, 80, 80}, engine::sprites::Video);
  b.setActive(false);  // shown at the end of the duel when a video is ready
  return b;
}

// ---- the level's dialogs
constexpr float kCoinRowsH = 170;  // the REWARD and TOTAL COINS rows

class LevelCards {
 public:
  LevelCards(engine::Engine& e, GameObject& root, levelplay::ResultCard& result, Velk_GameController& c)
      : e_(e), root_(root), result_(result), c_(c) {}

  GameObject& dialog(const std::string& name, const std::string& title, engine::Color accent, float cardY, float cardH,
                     GameObject** dialogOut) {
    return gameplayDialog(e_, root_, name, title, accent, {kDialogCardX, cardY, kDialogCardW, cardH}, dialogOut);
  }

  // The card's rows of the duel's reward and the coins, at y, shown once a duel has paid.
  void coins(GameObject& card, GameObject* dialog, const std::string& name, float y) {
    GameObject& rows = w::node(e_, name + "Coins", &card, {0, y, kDialogCardW, kCoinRowsH});
    levelplay::ResultCard::LevelDialog l{dialog, &rows, nullptr, nullptr};
    coinRows(e_, rows, name, 0, &l.reward, &l.total, name + "Reward", name + "Total");
    rows.setActive(false);
    result_.levelDialogs.push_back(l);
  }

  engine::Button& button(GameObject& card, const std::string& name, float y, const std::string& caption,
                         engine::Color colour, void (Velk_GameController::*op)()) {
    return dialogButton(e_, card, name, y, caption, colour, engine::calls(c_, op));
  }

  // RATE US on a row of its own, as wide and high as the card's other buttons.
  void rateUs(GameObject& card, const std::string& name, float y) {
    rateUsButton(e_, card, name, {130, y, kDialogCardW - 260, 130}, 130 * 0.42f)
        .addListener(engine::calls(c_, &Velk_GameController::ShowRateUs));
  }

 private:
  engine::Engine& e_;
  GameObject& root_;
  levelplay::ResultCard& result_;
  Velk_GameController& c_;
};

}  // namespace

void buildDuelEndPanels(engine::Engine& e, GameObject& root, GameController& game, GamePlayRefs& refs) {
  // ---- win panel
  GameObject& win = gameplayDialog(e, root, "completePannel", "YOU WIN!", kGreen, kWinCard, &game.completePannel);
  w::picture(e, "completeTrophy", &win, {330, 170, 200, 200}, engine::sprites::Trophy);
  game.enemyNameText2 = &w::label(e, "enemyNameText2", &win, {60, 385, 740, 70}, "", 54, kGold, true);
  w::label(e, "completeKnockedOut", &win, {60, 450, 740, 60}, "is knocked out!", 40, kSoftText);
  coinRows(e, win, "complete", 530, &game.rewardCoinsText, &game.totalCoinsText, "rewardCoinsText", "totalCoinsText");
  GameObject& next = cardButton(e, win, "nextButton", {130, kNextRowY, 600, 120}, "NEXT LEVEL", kGreen, false);
  game.nextButton = &next;
  // The last level swaps the next button for this one.
  GameObject& reset = cardButton(e, win, "ReSetButton", {130, kNextRowY, 600, 120}, "PLAY AGAIN", kGreen, false);
  game.GetRewardComplete = &rewardOffer(e, win, "GetRewardComplete");
  engine::Button& rate = rateUsButton(e, win, "ShowRateUs", {130, kMenuRowY, 300, kWinMenuRowH}, 40);
  GameObject& winMenu =
      cardButton(e, win, "WinMainMenu", {450, kMenuRowY, 280, kWinMenuRowH}, "MAIN MENU", kPlayGrey, true);
  w::oneLineCaption(*winMenu.children().front()->getComponent<engine::Text>(), 38);

  // ---- loss panel
  GameObject& loss = gameplayDialog(e, root, "failPannel", "YOU LOSE", kRed, kLossCard, &game.failPannel);
  w::picture(e, "failIcon", &loss, {330, 170, 200, 200}, engine::sprites::Close, kRed);
  w::label(e, "failMessage", &loss, {60, 400, 740, 100}, "Knocked out! Shake it off and go again.", 40, kSoftText);
  coinRows(e, loss, "fail", 530, &game.rewardCoinsTextFail, &game.totalCoinsTextFail, "rewardCoinsTextFail",
           "totalCoinsTextFail");
  GameObject& retry = cardButton(e, loss, "retryButton", {130, kNextRowY, 600, 120}, "RETRY", kBlue, false);
  game.retryButton = &retry;
  game.GetRewardFail = &rewardOffer(e, loss, "GetRewardFail");
  GameObject& lossMenu = cardButton(e, loss, "LossMainMenu", {230, kMenuRowY, 400, 100}, "MAIN MENU", kPlayGrey, true);

  refs.completePannel = game.completePannel;
  refs.failPannel = game.failPannel;
  refs.NextButton = &next;
  refs.ReSetButton = &reset;
  refs.retryButton = &retry;
  refs.ShowRateUs = &rate.gameObject();
  refs.winMainMenu = &winMenu;
  refs.lossMainMenu = &lossMenu;
  refs.GetRewardComplete = game.GetRewardComplete;
  refs.GetRewardFail = game.GetRewardFail;
}

engine::Button* buildLevelResultCards(engine::Engine& e, GameObject& root, const DialogTexts& texts,
                                      const GamePlayRefs& refs, Velk_GameController& c) {
  Game_Dialogues& d = c.Game_Elements;
  // At the end of a duel each takes the place of the duel's own panel,
  // carrying its reward and the coins in rows of its own (closed up when no
  // duel has paid, as on a level lost to the clock).
  auto& result = root.addComponent<levelplay::ResultCard>();
  if (auto* game = e.findObjectOfType<GameController>(true))
    result.duelPanels = {{game->completePannel, game->rewardCoinsText, game->totalCoinsText},
                         {game->failPannel, game->rewardCoinsTextFail, game->totalCoinsTextFail}};
  LevelCards ui(e, root, result, c);
  constexpr float kC = kCoinRowsH;

  // ---- level complete
  GameObject& complete = ui.dialog("LevelComplete", texts.levelComplete, kGreen, 360, 1190 + kC, &d.LevelComplete);
  w::picture(e, "LevelCompleteTrophy", &complete, {330, 190, 200, 200}, engine::sprites::Trophy);
  ui.coins(complete, d.LevelComplete, "LevelComplete", 440);
  if (refs.NextButton) {
    c.NextButton = refs.NextButton;
    ui.button(complete, "NextLevel", 430 + kC, "NEXT LEVEL", kGreen, &Velk_GameController::NextLevel);
  } else {
    c.NextButton = &ui.button(complete, "NextButton", 430 + kC, "NEXT LEVEL", kGreen, &Velk_GameController::NextLevel)
                        .gameObject();
  }
  ui.button(complete, "CompleteRetryLevel", 580 + kC, "RETRY", kBlue, &Velk_GameController::RetryLevel);
  ui.rateUs(complete, "LevelCompleteRateUs", 730 + kC);
  ui.button(complete, "CompleteMainMenu", 880 + kC, "MAIN MENU", kPlayGrey, &Velk_GameController::MainMenu);
  c.succesGetRewardButton = &dialogVideoOffer(e, complete, "succesGetRewardButton", 1030 + kC,
                                              engine::calls(c, &Velk_GameController::GetReward))
                                 .gameObject();

  // ---- final level complete
  GameObject& champion = ui.dialog("FinalComplete", texts.finalComplete, kGold, 440, 1030 + kC, &d.FinalComplete);
  w::picture(e, "FinalCompleteTrophy", &champion, {330, 190, 200, 200}, engine::sprites::Trophy);
  w::label(e, "FinalCompleteText", &champion, {60, 400, kDialogCardW - 120, 120}, "Every level cleared!", 44);
  ui.coins(champion, d.FinalComplete, "FinalComplete", 560);
  engine::Button* playAgain = nullptr;
  if (refs.ReSetButton) {
    c.ReSetButton = refs.ReSetButton;
    playAgain = &ui.button(champion, "ResetLevels", 560 + kC, "PLAY AGAIN", kGreen, &Velk_GameController::ResetLevels);
  } else {
    engine::Button& reset =
        ui.button(champion, "ReSetButton", 560 + kC, "PLAY AGAIN", kGreen, &Velk_GameController::ResetLevels);
    reset.gameObject().setActive(false);  // shown once the last level is won
    c.ReSetButton = &reset.gameObject();
  }
  ui.rateUs(champion, "FinalCompleteRateUs", 710 + kC);
  ui.button(champion, "FinalMainMenu", 860 + kC, "MAIN MENU", kPlayGrey, &Velk_GameController::MainMenu);

  // ---- level failed, with the reason when one is given
  GameObject& failed = ui.dialog("LevelFailed", texts.levelFailed, kRed, 420, 900 + kC, &d.LevelFailed);
  GameObject& reason = w::node(e, "ReasonObject", &failed, {60, 180, kDialogCardW - 120, 220});
  reason.listed = true;
  reason.setActive(false);
  d.ReasonObject = &reason;
  d.GameOverLogo = &w::picture(e, "GameOverLogo", &reason, {0, 20, 180, 180}, "");
  d.GameOverText = &w::label(e, "GameOverText", &reason, {200, 20, kDialogCardW - 320, 180}, "", 52, kWhite, true);
  ui.coins(failed, d.LevelFailed, "LevelFailed", 410);
  ui.button(failed, "RetryLevel", 430 + kC, "RETRY", kBlue, &Velk_GameController::RetryLevel);
  ui.button(failed, "MainMenu", 580 + kC, "MAIN MENU", kPlayGrey, &Velk_GameController::MainMenu);
  c.failGetRewardButton =
      &dialogVideoOffer(e, failed, "failGetRewardButton", 730 + kC, engine::calls(c, &Velk_GameController::GetReward))
           .gameObject();
  // The first lost level ever: how to get stronger, under the card (the
  // coins pop-up has the top).
  GameObject& tip = w::panel(e, "LossTip", d.LevelFailed, {kDialogCardX, 1510, kDialogCardW, 180}, kPlayCard, 40);
  tip.getComponent<engine::Image>()->raycastTarget = false;
  w::picture(e, "LossTipBolt", &tip, {30, 45, 90, 90}, engine::sprites::Bolt);
  w::label(e, "LossTipTitle", &tip, {140, 12, kDialogCardW - 170, 50}, "GET STRONGER", 40, kGold, true,
           engine::TextAlign::Left);
  w::label(e, "LossTipText", &tip, {140, 62, kDialogCardW - 170, 108},
           "Buy Get Health and Get Power: each boost is yours for good.", 38, kWhite, false, engine::TextAlign::Left);
  tip.setActive(false);
  d.LevelFailed->addComponent<levelplay::LossTip>().tip = &tip;
  return playAgain;
}

}  // namespace scenes
