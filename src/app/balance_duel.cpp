/*
 * Plays one duel to its end inside a Run of its own and reports what happened. Each frame first
 * looks for an end panel, then buys boosts once if asked, then taps if the meter is at the aim,
 * and last steps the engine. The save and the scene objects belong to the run, so the result is
 * filled in before the inner block closes and destroys it.
 */
#include "app/balance_duel.h"

#include <algorithm>
#include <memory>
#include <random>

#include "app/run.h"
#include "duel/ai_fight.h"
#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "duel/power_meter.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "levelplay/velk_game_controller.h"
#include "persistence/save_data.h"
#include "platform/platform.h"

namespace app {
namespace {
// No level lasts this long; a duel that does has stalled.
constexpr double kGiveUpSeconds = 900;

bool shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

engine::Button* buttonOf(engine::GameObject* o) { return o ? o->getComponent<engine::Button>() : nullptr; }

// Buys what the coins reach, the cheaper boost first (power on a tie), as a
// player spending everything before the first slap.
void buyBoosts(engine::Engine& e, DuelResult& r) {
  engine::Button* health = buttonOf(e.find("heathGetButton"));
  engine::Button* power = buttonOf(e.find("powerGetButton"));
  SaveData& save = SaveData::Current();
  for (;;) {
    const int before = save.Coins;
    engine::Button* pick = nullptr;
    // With 50 coins, power at 30 and health at 20, this test fails on the price and health is
    // picked. Prices and coins are read again each round, since a purchase may change them.
    if (save.Coins >= save.PowerPrice && save.PowerPrice <= save.HealthPrice)
      pick = power;
    else if (save.Coins >= save.HealthPrice)
      pick = health;
    else if (save.Coins >= save.PowerPrice)
      pick = power;
    // A press that does not lower the coins ends the shopping; without that test a button that
    // sells nothing would keep the loop going for ever.
    if (!pick || !pick->press() || save.Coins >= before) return;
    r.spent += before - save.Coins;
  }
}
}  // namespace

DuelResult playBalanceDuel(const Progress& p, const Skill& skill, bool boosts, std::uint64_t seed) {
  // The aim has its own generator, started from a different value than the run's, so that the
  // draws made for aiming do not shift the game's random numbers.
  std::mt19937_64 hand(seed ^ 0x9e3779b97f4a7c15ULL);
  DuelResult r;
  {
    RunOptions made;
    made.seed = seed;
    made.scenes = true;
    made.services = platform::Settings{true, 0.0, std::nullopt};  // no adverts: coins come from duels only
    Run run(made);
    engine::Engine& e = run.engine();
    startDuelAt(e, p);
    SaveData& save = SaveData::Current();
    auto* game = e.findObjectOfType<GameController>(true);
    auto* enemy = e.findObjectOfType<AiFight>(true);
    auto* level = e.findObjectOfType<Velk_GameController>(true);
    engine::GameObject* tap = e.find("touchPannel");
    // Leaves the outcome at Unfinished, which also makes a campaign stop.
    if (!game || !enemy || !level || !tap) return r;
    engine::GameObject* screen = e.find("gamePannel");
    engine::GameObject* failed = level->Game_Elements.LevelFailed;
    r.levels = static_cast<std::int32_t>(level->Levels.size());
    // The level is checked before it is used as an index. The limit is in seconds, so 1 minute 30
    // gives 90; a level without one keeps 0.
    if (p.level >= 1 && p.level <= r.levels) {
      const Level_Data& d = level->Levels[static_cast<std::size_t>(p.level - 1)];
      if (d.isTimeBased) r.timeLimit = 60 * d.Minutes + d.Seconds;
    }
    r.opponentHealth = enemy->TotalHealth;
    r.lowDamage = enemy->lowestDamage();
    // HighDamage is taken as an exclusive bound: 16 is reported as a strongest blow of 15.
    r.highDamage = enemy->HighDamage - 1;

    // Without boosts the shopping counts as done from the start.
    bool shopped = !boosts;
    bool aiming = false;
    float aim = duel::kMeterPeak;
    std::normal_distribution<float> scatter(0.0f, skill.jitter);
    // Measured in game time, not real time. Running out leaves the outcome Unfinished.
    while (e.time() < kGiveUpSeconds) {
      if (shown(game->completePannel))
        r.outcome = Outcome::Won;
      else if (shown(game->failPannel))
        r.outcome = Outcome::KnockedOut;
      else if (shown(failed))
        r.outcome = Outcome::TimeUp;
      if (r.outcome != Outcome::Unfinished) break;
      if (!shopped && shown(screen)) {
        buyBoosts(e, r);
        shopped = true;
      }
      // While the turn is open the player aims at a point drawn afresh for
      // each turn and taps when the meter reads there.
      if (playerController::action && shown(tap)) {
        if (!aiming) {
          const float side = std::uniform_int_distribution<int>(0, 1)(hand) ? 1.0f : -1.0f;
          const float spread = skill.jitter > 0 ? scatter(hand) : 0.0f;
          // For an offset of 0.12 on the early side and a scatter of 0.04 this gives 0.5 - 0.12 +
          // 0.04 = 0.42. The clamp keeps a wide scatter on the meter, where it can be reached.
          aim = std::clamp(duel::kMeterPeak + side * skill.offset + spread, 0.0f, 1.0f);
          aiming = true;
        }
        if (game->slider && duel::meterAt(game->slider->value(), aim))
          if (auto* b = buttonOf(tap)) b->press();
      } else {
        // The turn has closed, so the next one draws a new aim; until then the same aim holds from
        // frame to frame.
        aiming = false;
      }
      e.step();
    }
    r.seconds = e.time();
    r.turns = GameController::gameStart;
    r.playerHealth = game->p_controller ? game->p_controller->TotalHealth : save.PlayerHealth;
    r.playerPower = game->TotalPower;
    r.after = {save.Level, save.Coins, save.PlayerHealth, save.PlayerPower, save.HealthPrice, save.PowerPrice};
    // Spending is added back to leave what the duel itself paid: from 100 coins, with 60 spent and
    // 90 at the end, 50.
    r.payout = save.Coins - p.coins + r.spent;
  }
  return r;
}

}  // namespace app
