#pragma once
// The coin store's controller, on the store panel's object. When the panel
// is first shown it writes each item's name, price and picture on the item's
// button and wires the button to a purchase; while shown it keeps the coin
// balance label current. A purchase checks the saved balance, takes the
// price, confirms "Bullets" with a dialog and saves the progress.
#include <vector>

#include "economy/virtual_item.h"
#include "engine/component.h"

namespace engine {
class Text;
}

class Velk_StoreManager : public engine::Component {
 public:
  std::vector<VirtualItem> VirtualItems;  // display order; the index is the purchase id
  engine::Text* Coins = nullptr;          // the coin balance

  void start() override;
  // After every other per-frame update, so a purchase shows from the same frame on.
  void lateUpdate() override;

  void InitializeStore();
  void UpdateCoins();
  void PurchaseVirtualItem(int id);
  bool CoinsCheck(int amount);
  // Bound to the store's close control: normal speed, sound on, the panel hidden.
  void CloseStore();
};
