// The store panel: a dimmed overlay holding a card with a gold band and the
// title, a close cross, the coin balance, and the items as a grid of cards
// in two columns, each with its picture, name and price on a gold tag.
#include "scenes/menus/coin_store.h"

#include <algorithm>
#include <string>

#include "economy/velk_store_manager.h"
#include "engine/art.h"
#include "engine/back_key.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/ui_calls.h"
#include "engine/widgets.h"
#include "scenes/content/store_content.h"
#include "scenes/shared/menu_widgets.h"

namespace scenes {
namespace {
namespace w = engine::widgets;
using engine::GameObject;
using engine::Rect;

constexpr Rect kCard{60, 170, 960, 1580};
constexpr Rect kGrid{50, 380, 860, 1150};  // inside the card
constexpr float kGap = 40;

// One item's button. Its direct children "Icon", "Name" and "Price" are
// filled in by the store when it first opens; its decorations go unnamed.
engine::Button& itemButton(engine::Engine& e, GameObject& grid, int index, Rect r) {
  const std::string name = "ItemButton" + std::to_string(index);
  GameObject& o = w::panel(e, name, &grid, r, palette::kStoreItem, 40);
  auto& b = o.addComponent<engine::Button>();
  b.normalColor = palette::kStoreItem;

  const float icon = std::min(220.0f, r.h * 0.42f);
  w::picture(e, "", &o, {(r.w - icon * 1.2f) / 2, 12, icon * 1.2f, icon * 1.2f}, engine::sprites::Circle,
             {1, 1, 1, 0.07f});
  w::picture(e, "Icon", &o, {(r.w - icon) / 2, 12 + icon * 0.1f, icon, icon}, "");
  const float nameY = 12 + icon * 1.2f + 4;
  w::label(e, "Name", &o, {16, nameY, r.w - 32, 64}, "", 44, palette::kWhite, true);

  const float tagH = std::min(90.0f, r.h - nameY - 64 - 24);
  const Rect tag{(r.w - 280) / 2, r.h - tagH - 24, 280, tagH};
  w::panel(e, "", &o, tag, palette::kGold, tagH / 2).getComponent<engine::Image>()->raycastTarget = false;
  const float coin = tagH * 0.7f;
  w::picture(e, "", &o, {tag.x + 18, tag.y + (tagH - coin) / 2, coin, coin}, engine::sprites::Coin);
  w::label(e, "Price", &o, {tag.x + 18 + coin, tag.y, tag.w - 36 - coin, tagH}, "", tagH * 0.55f, palette::kInk, true);
  return b;
}
}  // namespace

void addCoinStore(engine::Engine& e, GameObject* parent) {
  const StoreContent& c = storeContent();

  // The control that opens the store: a gold tag with a coin, top right. It
  // comes before the panel so that the open panel covers it.
  engine::Button& open = w::button(e, "OpenStore", parent, {710, 50, 330, 120}, "", palette::kGold);
  w::anchor(open.gameObject(), engine::AnchorX::Right, engine::AnchorY::Top);
  w::picture(e, "OpenStoreCoin", &open.gameObject(), {18, 15, 90, 90}, engine::sprites::Coin);
  w::label(e, "OpenStoreCaption", &open.gameObject(), {108, 0, 206, 120}, c.open, 44, palette::kInk, true);

  GameObject& store =
      w::panel(e, "CoinStore", parent, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, palette::kMenuDim);
  store.setActive(false);
  open.addListener(engine::shows(store, true));
  auto& manager = store.addComponent<Velk_StoreManager>();

  GameObject& card = w::panel(e, "CoinStoreCard", &store, kCard, palette::kMenuCard, 48);
  w::panel(e, "", &card, {0, 0, kCard.w, 150}, palette::kGold, 48).getComponent<engine::Image>()->raycastTarget = false;
  w::label(e, "CoinStoreTitle", &card, {150, 20, kCard.w - 300, 110}, c.title, 68, palette::kInk, true);
  menu::iconButton(e, "CloseStore", &card, {kCard.w - 135, 20, 110, 110}, engine::sprites::Close, "", palette::kRed,
                   engine::calls(manager, &Velk_StoreManager::CloseStore));
  store.addComponent<engine::Closable>().onClose = engine::calls(manager, &Velk_StoreManager::CloseStore);

  // The balance: a dark pill with a coin, a caption and the number.
  GameObject& balance = w::panel(e, "CoinStoreBalance", &card, {200, 185, 560, 150}, palette::kWell, 75);
  w::picture(e, "CoinStoreBalanceCoin", &balance, {30, 20, 110, 110}, engine::sprites::Coin);
  engine::Text& caption =
      w::label(e, "CoinStoreBalanceCaption", &balance, {160, 12, 370, 52}, c.balance, 36, palette::kSoftText, true);
  caption.align = engine::TextAlign::Left;
  engine::Text& coins = w::label(e, "Coins", &balance, {160, 58, 370, 80}, "0", 66, palette::kGold, true);
  coins.align = engine::TextAlign::Left;
  manager.Coins = &coins;

  // The items, two to a row, rows sharing the grid's height.
  GameObject& grid = w::node(e, "CoinStoreItems", &card, kGrid);
  const int n = static_cast<int>(c.VirtualItems.size());
  const int rows = std::max(1, (n + 1) / 2);
  const float cellW = (kGrid.w - kGap) / 2;
  const float cellH = std::min(540.0f, (kGrid.h - kGap * (rows - 1)) / rows);
  for (int i = 0; i < n; ++i) {
    const StoreItemDef& d = c.VirtualItems[static_cast<std::size_t>(i)];
    const int row = i / 2, col = i % 2;
    // A lone last item sits in the middle of its row.
    const float x = (i == n - 1 && col == 0) ? (kGrid.w - cellW) / 2 : col * (cellW + kGap);
    engine::Button& b = itemButton(e, grid, i, {x, row * (cellH + kGap), cellW, cellH});
    manager.VirtualItems.push_back({d.Name, d.ItemKey, d.Price, d.AmountToGive, d.Icon, &b});
  }
}

}  // namespace scenes
