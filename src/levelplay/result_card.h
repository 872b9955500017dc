#pragma once
// One result card at the end of a level. The duel opens its own panel (YOU
// WIN / YOU LOSE with the reward and the coins) and the level frame then opens
// its dialog (LEVEL COMPLETE, CHAMPION!, LEVEL FAILED); drawn together, the
// second covered the first but for its edges, and the coins won were never
// readable. The level's dialog takes the duel panel's place: the duel panel
// is hidden (it stays in the scene), and the dialog's own coin rows carry the
// duel's reward and the saved coins for as long as the dialog is up. Whichever
// card is up counts its coins up as it comes (once, across both cards).
#include <string>
#include <vector>

#include "engine/engine.h"
#include "levelplay/coin_count_up.h"

namespace levelplay {

class ResultCard : public engine::Component {
 public:
  struct DuelPanel {
    engine::GameObject* panel = nullptr;
    engine::Text* reward = nullptr;  // the payout, as the duel wrote it
    engine::Text* total = nullptr;
  };
  struct LevelDialog {
    engine::GameObject* dialog = nullptr;
    engine::GameObject* coins = nullptr;  // the rows, shown once a duel has paid
    engine::Text* reward = nullptr;
    engine::Text* total = nullptr;
  };
  std::vector<DuelPanel> duelPanels;      // the duel's win and loss panels
  std::vector<LevelDialog> levelDialogs;  // the level's complete, final and failed dialogs

  // After the routines that open the panels, before the frame is drawn.
  void lateUpdate() override;

  // The duel's payout as last shown, empty before a duel panel opened.
  const std::string& reward() const { return reward_; }

 private:
  // The labels of the card up now, after this frame's writing.
  void countCoins(engine::Text* reward, engine::Text* total);

  std::string reward_;
  CoinCountUp count_;
};

}  // namespace levelplay
