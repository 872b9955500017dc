/*
 * Reads the coin store's items and panel texts into a StoreContent, which a slot then keeps for
 * the game. readStore does the work: it takes the optional texts first, then checks the number of
 * items before reading each through readItem. When the file is broken the slot falls back on a
 * default StoreContent, so storeContent() always has something to refer to.
 */
#include "scenes/content/store_content.h"

#include <climits>

#include "engine/art.h"
#include "engine/content_reader.h"
#include "engine/content_slot.h"

namespace scenes {

namespace {
using engine::JsonAt;

// Fails on `v` itself, so the error's path leads to the empty value and not to the item around it.
std::string nonEmpty(const JsonAt& v, const char* what) {
  std::string s = v.string();
  if (s.empty()) v.fail(what);
  return s;
}

StoreItemDef readItem(const JsonAt& j) {
  namespace s = engine::sprites;
  // Built once, on the first item read. A picture missing from this list can't be used as an
  // item's icon, even if the engine has it.
  static const std::vector<std::string> pictures = {s::Coin,  s::Video, s::PortraitPlayer, s::PortraitEnemy, s::Heart,
                                                    s::Bolt,  s::Star,  s::Lock,           s::Play,          s::Back,
                                                    s::Check, s::Close, s::Hand,           s::Circle,        s::Trophy};
  StoreItemDef d;
  d.Name = nonEmpty(j["Name"], "the item's name, a non-empty text");
  d.ItemKey = nonEmpty(j["ItemKey"], "the item's key, a non-empty text");
  // A store pays nobody for buying: a negative price is a typing mistake.
  d.Price = j["Price"].integer(0, INT_MAX);
  d.AmountToGive = j["AmountToGive"].integer(0, INT_MAX);
  d.Icon = j["Icon"].oneOf(pictures);
  return d;
}

void readStore(const JsonAt& root, StoreContent& c) {
  if (root.has("texts")) {
    const JsonAt t = root["texts"];
    if (t.has("title")) c.title = nonEmpty(t["title"], "the store's title, a non-empty text");
    if (t.has("open")) c.open = nonEmpty(t["open"], "the caption of the store's button, a non-empty text");
    // Unlike the two captions above, this one may be empty.
    if (t.has("balance")) c.balance = t["balance"].string();
  }
  const JsonAt items = root["VirtualItems"];
  const std::vector<JsonAt> list = items.elements();
  // With kMaxStoreItems at 6, a seventh item refuses the whole file; the list is not cut short.
  if (list.empty() || list.size() > static_cast<std::size_t>(kMaxStoreItems))
    items.fail("a list of 1 to " + std::to_string(kMaxStoreItems) + " items");
  for (const JsonAt& item : list) c.VirtualItems.push_back(readItem(item));
}

// A broken file: nothing for sale; the rest of the screen works.
engine::ContentSlot<StoreContent> slot("store.json", readStoreContent, [] { return StoreContent{}; });
}  // namespace

bool readStoreContent(const std::string& file, StoreContent& out, std::string& error) {
  return engine::readContentFile(file, out, error, readStore);
}

bool loadStoreContent(std::string& error) { return slot.load(error); }

const StoreContent& storeContent() { return *slot.get(); }

void setStoreContent(StoreContent content) { slot.set(std::move(content)); }

}  // namespace scenes
