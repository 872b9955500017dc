/*
 * Works out in-between numbers from the labels' final texts and draws them through `shown`,
 * leaving `text` untouched. update() remembers the labels it drew on so that leave() can clear
 * them when they change, the count ends or the card goes. The elapsed time survives a change of
 * labels and is reset only when both are null.
 */
#include "levelplay/coin_count_up.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace levelplay {

namespace {

// The whole text must parse: "120" gives 120, while "1,200", "-5" and an empty text give none.
std::optional<std::int64_t> number(const engine::Text* t) {
  if (!t || t->text.empty()) return std::nullopt;
  std::int64_t n = 0;
  const char* end = t->text.data() + t->text.size();
  const auto [at, err] = std::from_chars(t->text.data(), end, n);
  if (err != std::errc() || at != end || n < 0) return std::nullopt;
  return n;
}

void draw(engine::Text* t, std::optional<std::int64_t> n) {
  if (!t) return;
  if (n)
    t->shown = std::to_string(*n);
  else
    t->shown.reset();
}

}  // namespace

void CoinCountUp::leave() {
  if (reward_) reward_->shown.reset();
  if (total_) total_->shown.reset();
  reward_ = total_ = nullptr;
}

void CoinCountUp::update(engine::Text* reward, engine::Text* total, double dt, bool reduceMotion) {
  if (reward != reward_ || total != total_) leave();
  if (!reward && !total) {
    up_ = false;
    elapsed_ = 0;
    return;
  }
  reward_ = reward;
  total_ = total;
  if (up_)
    elapsed_ += dt;
  else
    up_ = true;  // the first frame of the card shows the count's start
  if (reduceMotion || elapsed_ >= kSeconds) {
    leave();
    return;
  }
  // Eased out: the coins pour in fast and settle on the final number.
  const double p = 1 - std::pow(1 - elapsed_ / kSeconds, 3);
  const std::optional<std::int64_t> won = number(reward), coins = number(total);
  const std::int64_t paid = won.value_or(0);
  // With a reward of 100 and a total of 350, half the time gives p = 0.875: the reward shows 87
  // and the total 250 + 87 = 337.
  const auto counted = static_cast<std::int64_t>(std::floor(static_cast<double>(paid) * p));
  draw(reward, won ? std::optional(counted) : std::nullopt);
  draw(total,
       coins ? std::optional(std::max<std::int64_t>(0, *coins - paid) + std::min(counted, *coins)) : std::nullopt);
}

}  // namespace levelplay
