#pragma once
// UI widgets. Every UI object carries a RectTransform: a rectangle in the
// 1080 x 1920 portrait reference layout, relative to the nearest ancestor
// RectTransform (origin top-left, y down). The backend scales the layout to
// the window; game code only sets the values here.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

inline constexpr float kReferenceWidth = 1080.0f;
inline constexpr float kReferenceHeight = 1920.0f;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

class RectTransform : public Component {
 public:
  RectTransform() = default;
  explicit RectTransform(Rect r) : rect(r) {}
  Rect rect;
  // The rectangle in reference-layout coordinates.
  Rect worldRect() const;
  std::unique_ptr<Component> clone() const override { return std::make_unique<RectTransform>(rect); }
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
 public:
  std::string text;
  Color color{1, 1, 1, 1};
  float fontSize = 48;  // reference-layout pixels
  TextAlign align = TextAlign::Center;
  bool bold = false;
  std::unique_ptr<Component> clone() const override;
};

// A picture (by name; the backend draws named pictures from shapes) or a plain
// tinted panel. A filled image shows only fillAmount of itself, for bars.
class Image : public Component {
 public:
  std::string sprite;
  Color color{1, 1, 1, 1};
  bool filled = false;
  float cornerRadius = 0;  // reference-layout pixels
  bool raycastTarget = true;  // a shown panel stops touches reaching what lies under it
  float fillAmount() const { return fill_; }
  void setFillAmount(float f);
  std::unique_ptr<Component> clone() const override;

 private:
  float fill_ = 1.0f;
};

class Slider : public Component {
 public:
  float value() const { return value_; }
  void setValue(float v);
  Color background{0.2f, 0.2f, 0.2f, 1};
  Color fill{1, 0.8f, 0.1f, 1};
  std::unique_ptr<Component> clone() const override;

 private:
  float value_ = 0;
};

// Blocks of controls: opacity, whether they react, whether they catch touches.
class ControlGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  std::unique_ptr<Component> clone() const override;
};

enum class Key { Escape, Space };

class Button : public Component {
 public:
  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  // A key that presses this button too (the tap surface answers Space).
  std::optional<Key> shortcut;
  void addListener(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
  void removeAllListeners() { handlers_.clear(); }
  // Shown, interactable, not inside a group that refuses, and not under an overlay that owns input.
  bool canPress() const;
  // Runs the handlers when canPress(); returns whether it did.
  bool press();
  // Real time of the last press, for the pressed look.
  double lastPressed() const { return lastPressed_; }

 private:
  std::vector<std::function<void()>> handlers_;
  double lastPressed_ = -1e9;
};

// Pointer and keyboard routing shared by the window backend and the driver.
class UiInput {
 public:
  // The object whose subtree alone receives input (an advert), or none.
  static void setModal(GameObject* root);
  static GameObject* modal();
  // The topmost pressable button at a reference-layout point, or null. A
  // shown group that catches touches stops the search under it.
  static Button* buttonAt(float x, float y);
  static bool pressAt(float x, float y);
  // Presses every pressable button whose shortcut is the key.
  static bool pressShortcut(Key key);
};

}  // namespace engine
