/*
 * Each late update remembers the reward text of an active duel panel, lets an open level dialog
 * replace the duel panels and carry that text, and passes the labels in use to one shared
 * count-up.
 */
#include "levelplay/result_card.h"

#include "engine/device.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"
#include "persistence/save_data.h"

namespace levelplay {

void ResultCard::lateUpdate() {
  // Must run before the panels are hidden below, since a panel is read only while its own active
  // flag is set.
  for (const DuelPanel& d : duelPanels)
    if (d.panel && d.panel->activeSelf() && d.reward) reward_ = d.reward->text;

  const LevelDialog* up = nullptr;
  // With several dialogs up, the last one listed wins.
  for (const LevelDialog& l : levelDialogs)
    if (l.dialog && l.dialog->activeInHierarchy()) up = &l;
  if (!up) {
    for (const DuelPanel& d : duelPanels)
      if (d.panel && d.panel->activeInHierarchy()) return countCoins(d.reward, d.total);
    return countCoins(nullptr, nullptr);
  }
  for (const DuelPanel& d : duelPanels) engine::fields::show(d.panel, false);
  const bool paid = !reward_.empty();
  engine::fields::show(up->coins, paid);
  if (!paid) return countCoins(nullptr, nullptr);
  // The total follows the saved coins, so a rewarded video watched on the
  // dialog shows its coins at once.
  engine::fields::setText(up->reward, reward_);
  engine::fields::setText(up->total, std::to_string(SaveData::CurrentOrNew().Coins));
  countCoins(up->reward, up->total);
}

void ResultCard::countCoins(engine::Text* reward, engine::Text* total) {
  count_.update(reward, total, engine().unscaledDeltaTime(), engine().device().reduceMotion());
}

}  // namespace levelplay
