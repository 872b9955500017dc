#include "persistence/save_data.h"

#include "engine/static_state.h"

SaveData::SaveData(int levels, int coins, int playerHealth, int playerPower, int enemyHealth, int enemyPower,
                   int healthPrice, int powerPrice)
    : Level(levels),
      Coins(coins),
      PlayerHealth(playerHealth),
      PlayerPower(playerPower),
      EnemyHealth(enemyHealth),
      EnemyPower(enemyPower),
      PowerPrice(powerPrice),
      HealthPrice(healthPrice) {}

namespace {
// A fresh run has no record until a scene creates one.
const bool resetRegistered = engine::StaticState::onReset([] { SaveData::Instance.reset(); });
}  // namespace
