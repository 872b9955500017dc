#pragma once
// One item the coin store sells, as the scene configures it.
#include <cstdint>
#include <string>

namespace engine {
class Button;
}

struct VirtualItem {
  std::string Name;     // written on its button and used in the confirmation message
  std::string ItemKey;  // "Bullets" (exactly) is confirmed with a dialog on purchase
  std::int32_t Price = 0;
  std::int32_t AmountToGive = 0;  // configured per item; no purchase reads it yet
  std::string Icon;               // picture name shown on the button
  // The item's button in the store panel, with direct children "Name" and
  // "Price" (text labels) and "Icon" (an image).
  engine::Button* ItemButton = nullptr;
};
