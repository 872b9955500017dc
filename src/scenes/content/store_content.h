#pragma once
// What the coin store sells and the words on its panel (content/store.json).
#include <string>
#include <vector>

namespace scenes {

struct StoreItemDef {
  std::string Name;
  std::string ItemKey;
  int Price = 0;
  int AmountToGive = 0;
  std::string Icon;  // one of the game's picture names
};

struct StoreContent {
  std::string title = "COIN STORE";
  std::string open = "STORE";  // caption of the control that opens the store
  std::string balance = "YOUR COINS";
  std::vector<StoreItemDef> VirtualItems;
};

// The most items the panel lays out: two columns of three.
inline constexpr int kMaxStoreItems = 6;

// Reads and checks one store file. On a broken file answers false with one
// line naming the file, the JSON path and what was expected; `out` is kept.
bool readStoreContent(const std::string& file, StoreContent& out, std::string& error);

// The content loader: reads store.json from the content folder.
bool loadStoreContent(std::string& error);

// The loaded content; read from the content folder on first use when no
// loader has run (tests building scenes directly). A broken file there is
// logged and leaves an empty store.
const StoreContent& storeContent();
void setStoreContent(StoreContent content);

}  // namespace scenes
