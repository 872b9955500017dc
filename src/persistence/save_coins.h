#pragma once
// Every change of the coin balance, payouts and prices alike (a price is a
// negative amount): the sum stays within the record's 32 bits, whatever the
// amount, so no payout or purchase ever wraps the balance round.
#include <cstdint>
#include <limits>

#include "persistence/save_data.h"

namespace persistence {

inline void addCoins(SaveData& save, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(save.Coins) + amount;
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  save.Coins = static_cast<std::int32_t>(sum < lo ? lo : sum > hi ? hi : sum);
}

}  // namespace persistence
