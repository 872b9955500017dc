#pragma once
// The player's progress: one record, one current instance for the whole run.
// Parts of the game change the fields of SaveData::Instance in place and call
// Velk_SaveLoad::SaveProgress() when the change is to be kept.
#include <cstdint>
#include <memory>
#include <string>

class SaveData {
 public:
  // The current record; absent until the first scene controller creates it.
  // It is replaced, never kept: always read it afresh.
  static inline std::unique_ptr<SaveData> Instance;

  // What the game does while no record exists yet (a part used on its own, a
  // test that builds one screen), in one place:
  // - a change that must be kept goes to Current(): with no record, the error
  //   is logged and a new game starts rather than a crash;
  static SaveData& Current();
  // - what is only shown or computed reads a new game's values, and nothing is made;
  static const SaveData& CurrentOrNew();
  // - a change that only goes on with a loaded game is skipped when this is null.
  static SaveData* Loaded() { return Instance.get(); }

  // Members of the save file, in this order.
  std::int32_t Level = 1;  // highest unlocked level, counted from 1
  std::int32_t Coins = 0;
  std::int32_t PlayerHealth = 100;
  std::int32_t PlayerPower = 40;
  std::int32_t EnemyHealth = 0;  // kept in the file; nothing reads it
  std::int32_t EnemyPower = 0;   // kept in the file; nothing reads it
  std::int32_t PowerPrice = 50;
  std::int32_t HealthPrice = 50;
  std::string hashOfSaveData;  // digest as of the last save, 64 lowercase hex digits

  SaveData() = default;
  // Note the order: healthPrice comes before powerPrice; each goes to its own field.
  SaveData(int levels, int coins, int playerHealth, int playerPower, int enemyHealth, int enemyPower, int healthPrice,
           int powerPrice);
};
