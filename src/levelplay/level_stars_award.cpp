/*
 * Rates a won duel once, from the duel's own objects, then records the stars and colours the star
 * images. `earned_` doubles as the done flag: a win is worth at least 1, so later frames stop at
 * once.
 */
#include "levelplay/level_stars_award.h"

#include "duel/ai_fight.h"
#include "duel/duel_support.h"
#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "levelplay/velk_game_controller.h"
#include "persistence/level_stars.h"

int starsForWin(const DuelForStars& d) {
  int stars = 1;
  // Exactly half the health is enough: 50 of 100 earns the star.
  if (d.fullHealth > 0 && 2LL * d.healthLeft >= d.fullHealth) ++stars;
  if (d.fullPower > 0 && d.opponentHealth > 0) {
    // Division rounded up: 100 health at 30 power needs 4 full slaps, and one spare is allowed, so
    // 5 still earn the star.
    const long long needed = (static_cast<long long>(d.opponentHealth) + d.fullPower - 1) / d.fullPower;
    if (d.slaps <= needed + 1) ++stars;
  }
  return stars;
}

void LevelStarsAward::update() {
  if (earned_ || !AiFight::death || !completePannel || !completePannel->activeInHierarchy()) return;
  auto& e = engine();
  const auto* level = duel::sceneInstance<Velk_GameController>(e);
  const auto* player = duel::sceneInstance<playerController>(e);
  const auto* enemy = duel::sceneInstance<AiFight>(e);
  const auto* game = duel::sceneInstance<GameController>(e);
  if (!level || !player || !enemy || !game) return;
  DuelForStars d;
  d.healthLeft = player->playerHealth;
  d.fullHealth = player->TotalHealth;
  d.slaps = GameController::gameStart;
  d.opponentHealth = enemy->TotalHealth;
  d.fullPower = game->TotalPower;
  earned_ = starsForWin(d);
  LevelStars::award(level->currentLevelNumber(), earned_);
  for (auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i)
      if (row[i]) row[i]->color = static_cast<int>(i) < earned_ ? earned : missing;
}
