#pragma once
// The duel's HUD on a short screen. Authored for a tall phone, the top band
// (buttons, task line, name tag and coins, the fighters' cards, the audience
// bet) and the bottom band (meter and tap prompt) leave a 9:16 phone or a
// landscape window only a strip of the fight between them. On such a screen
// the HUD folds into slimmer rows: the task line moves up between the top
// bar's buttons, the countdown goes between the name tag and the coins, each
// card puts the name over the health bar beside a smaller portrait, the
// audience bet and its bar share one thin row, and the meter and the prompt
// sit closer to the bottom edge. On a screen wider than tall (a desktop
// window) what keeps to the sides and corners of a phone keeps to the sides
// of the upright layout's middle column instead, so that the HUD stays
// together round the fighters rather than scattered into the window's
// corners. Every object stays, only its box moves; on a tall screen, or back
// on one, everything is where it was authored.
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace scenes {

class ShortScreenHud : public engine::Component {
 public:
  // Shorter than 9:17 upright, or less than 700 CSS px high (its safe part).
  static bool isShort(const engine::Screen& s);
  // Wider than tall (its safe part).
  static bool isWide(const engine::Screen& s);
  // `o` takes `folded` on a short screen, with the label on it at
  // `foldedFont` when one is given; its box as built otherwise.
  void fold(engine::GameObject& o, engine::Rect folded, float foldedFont = 0);
  // `o` keeps its box on a short screen, and takes `wide` (in the middle
  // column's frame) on a wide one.
  void widen(engine::GameObject& o, engine::Rect wide);
  void update() override { apply(); }
  std::unique_ptr<engine::Component> clone() const override { return nullptr; }

 private:
  struct Box {
    engine::RectTransform* rt;
    engine::Rect authored, folded;
    std::optional<engine::Rect> wide;
    engine::Text* text;
    float authoredFont, foldedFont;
    std::optional<engine::AnchorX> authoredX;  // read at the first frame, once the builders have anchored it
  };
  void apply();
  void set(const Box& b) const;
  std::vector<Box> boxes_;
  bool folded_ = false, wide_ = false;
};

// The gameplay scene's one, made the first time a builder asks.
ShortScreenHud& shortScreenHud(engine::Engine& e);

}  // namespace scenes
