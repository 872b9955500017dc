/*
 * Fills a coin shop's buttons from a configured item list and turns presses into purchases. Setup
 * ties each button to its item's index; a press comes back with that index, which is checked
 * against the list and then against the saved balance before coins are taken and progress is
 * saved. The balance lives only in the save data: the label and the affordability check both read
 * it afresh, so neither can hold a stale copy.
 */
#include "economy/velk_store_manager.h"

#include <string>

#include "bridge/game_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "persistence/save_coins.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"
#include "platform/services.h"

namespace {
// Only the button's own children count, not its grandchildren.
engine::GameObject* directChild(const engine::GameObject& parent, const std::string& name) {
  // A child being destroyed can still be in the list, so it is passed over in favour of a live one
  // of the same name.
  for (engine::GameObject* c : parent.children())
    if (c->name == name && !c->destroying()) return c;
  return nullptr;
}

// Null when either the child or the widget on it is absent; the caller then leaves that part of
// the button as it is.
template <class Widget>
Widget* childWidget(const engine::GameObject& parent, const std::string& name) {
  engine::GameObject* c = directChild(parent, name);
  return c ? c->getComponent<Widget>() : nullptr;
}
}  // namespace

void Velk_StoreManager::start() { InitializeStore(); }

void Velk_StoreManager::lateUpdate() { UpdateCoins(); }

void Velk_StoreManager::InitializeStore() {
  // The handlers reach the store through its object's id: a button that
  // outlives the store then does nothing instead of calling into freed memory.
  engine::Engine* eng = &engine();
  const std::uint64_t storeId = gameObject().id();
  for (std::size_t i = 0; i < VirtualItems.size(); ++i) {
    const VirtualItem& item = VirtualItems[i];
    engine::Button* b = item.ItemButton;
    if (!b) {
      engine::Log::warning("The store item " + item.Name + " has no button; it cannot be bought");
      // Skipping does not shift the ids: with no button on item 1, item 2 is still bought as 2.
      continue;
    }
    const engine::GameObject& button = b->gameObject();
    if (auto* name = childWidget<engine::Text>(button, "Name")) name->text = item.Name;
    if (auto* price = childWidget<engine::Text>(button, "Price")) price->text = std::to_string(item.Price);
    if (auto* icon = childWidget<engine::Image>(button, "Icon")) icon->sprite = item.Icon;
    // Copied for the capture, because the handler runs long after the loop counter is gone.
    const int id = static_cast<int>(i);
    b->addListener([eng, storeId, id] {
      if (engine::GameObject* o = eng->byId(storeId))
        if (auto* store = o->getComponent<Velk_StoreManager>()) store->PurchaseVirtualItem(id);
    });
  }
}

void Velk_StoreManager::UpdateCoins() {
  // With no save loaded the label keeps its last text.
  const SaveData* save = SaveData::Loaded();
  if (Coins && save) Coins->text = std::to_string(save->Coins);
}

bool Velk_StoreManager::CoinsCheck(int amount) {
  const SaveData* save = SaveData::Loaded();
  // An exact balance is enough: 50 coins buy an item priced 50. With no save loaded nothing can be
  // bought.
  return save && save->Coins >= amount;
}

void Velk_StoreManager::PurchaseVirtualItem(int id) {
  if (id < 0 || id >= static_cast<int>(VirtualItems.size())) {
    engine::Log::warning("The store has no item " + std::to_string(id));
    return;
  }
  const VirtualItem& item = VirtualItems[static_cast<std::size_t>(id)];
  if (!CoinsCheck(item.Price)) {
    platform::dialogs(engine()).showAlert("Alert", " You Don't Have Enough Coins !", "Ok");
    return;
  }
  if (item.ItemKey == "Bullets")
    platform::dialogs(engine()).showAlert("Congratulations", item.Name + " Added to Your Inventory !", "Ok");
  // Widened before the minus sign, so that negating cannot overflow 32 bits. The price must come
  // off before SaveProgress, or the stored progress would still hold the old balance.
  persistence::addCoins(SaveData::Current(), -static_cast<std::int64_t>(item.Price));
  Velk_SaveLoad::SaveProgress(engine());
  GameManager::Instance().UpdateInventory();
}

void Velk_StoreManager::CloseStore() {
  engine().timeScale = 1;
  engine().audio().pause(false);
  gameObject().setActive(false);
}
