// The level controller's side of the duel screen: the tap that requests a
// strike, the 4 s intro before the duel screen opens, the audience's bet on
// the fighters' full strengths, and the review prompt.
#include <cmath>
#include <string>

#include "duel/ai_fight.h"
#include "duel/duel_support.h"
#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"
#include "levelplay/velk_game_controller.h"
#include "platform/services.h"

void Velk_GameController::SlapHit() {
  slap = true;
  engine::fields::show(touchPannel, false);
  UpdatePriceAndText();
}

// The display has no effect on the duel; it moves only with purchases, since
// it reads full health and strength, not what is left.
void Velk_GameController::updateAudienceDecission() {
  GameController* game = duel::sceneInstance<GameController>(engine());
  AiFight* enemy = duel::sceneInstance<AiFight>(engine());
  const int player = (p_Controller ? p_Controller->TotalHealth : 0) + (game ? game->TotalPower : 0);
  const int opponent = (enemy ? enemy->TotalHealth : 0) + (enemy ? enemy->HighDamage : 0);
  const float sum = static_cast<float>(player) + static_cast<float>(opponent);
  // Two fighters of no strength at all are an even bet.
  float x = sum == 0.0f ? 50.0f : static_cast<float>(player) / sum * 100.0f;
  x = std::fmin(std::fmax(x, 0.0f), 100.0f);
  const int pct = static_cast<int>(x);
  engine::fields::setText(chanceWinText, std::to_string(pct) + "%");
  if (chanceWinImage) chanceWinImage->setFillAmount(x / 100.0f);
  engine::fields::setText(EnemyChanceText, std::to_string(100 - pct) + "%");
  if (betingText)
    betingText->text = x >= 50.0f ? std::string("Audience is betting on You")
                                  : "Audience is betting on " + (game ? game->enemyName : std::string());
}

engine::Routine Velk_GameController::waitBet() {
  co_await engine::wait(4.0);
  engine::fields::show(MainCamera, true);
  engine::fields::show(StartCamera, false);
  engine::fields::show(gamePannel, true);
  updateAudienceDecission();
}

engine::Routine Velk_GameController::startWaitBet() {
  co_await engine::wait(2.0);
  engine::fields::show(gamePannel, true);
}

void Velk_GameController::ShowRateUs() { platform::dialogs(engine()).showReviewPrompt(); }

void Velk_GameController::watchAdds() { engine::Log::info("here is call watch and give reward"); }
