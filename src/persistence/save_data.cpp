#include "persistence/save_data.h"

#include "engine/log.h"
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

SaveData& SaveData::Current() {
  if (!Instance) {
    // Every scene makes the record before its first load; a caller that did not
    // still gets a new game rather than a crash.
    engine::Log::error("The progress record was used before it was created; starting from a new game");
    Instance = std::make_unique<SaveData>();
  }
  return *Instance;
}

const SaveData& SaveData::CurrentOrNew() {
  static const SaveData fresh;
  return Instance ? *Instance : fresh;
}

namespace {
// A fresh run has no record until a scene creates one.
const engine::StaticState::Reset kClassState([] { SaveData::Instance.reset(); });
}  // namespace
