#pragma once
// UI widgets and their layout.
//
// Layout. Every UI object carries a RectTransform: a rectangle authored in
// layout units inside its parent's authored rectangle (origin top-left, y
// down); a root object's parent is the 1080 x 1920 portrait reference
// screen. The real screen (engine/screen.h) is at least that large in layout
// units and often larger: a 20:9 phone is 1080 x 2400 units, a 16:9 landscape
// one about 3413 x 1920. Anchors say where each object goes when its parent
// turns out larger than authored, one choice per axis:
//   Left / Top       keeps its distance to that edge
//   Right / Bottom   keeps its distance to that edge
//   Center / Middle  keeps its distance to the middle (the default)
//   Stretch          keeps both distances and grows
//   Fill             covers the parent's whole extent, safe area or not
// An axis left at Auto is Fill when the object spans its parent's whole
// authored extent on it (backdrops, dimmed overlays, full-width bars; a label
// Stretches instead, to stay in the safe area) and Center otherwise, so an unanchored screen looks as authored,
// centred, with its backgrounds reaching every edge. Edges are measured inside the safe area wherever the parent
// reaches into the screen's unsafe margins, so a control anchored to the top stays clear of a notch. `fullScreen` makes
// an object cover the whole screen whatever its parent (a tap surface).
//
//   auto& r = *o.getComponent<RectTransform>();
//   r.anchor(AnchorX::Right, AnchorY::Top);   // a coin counter in the corner
//
// A Column on an object closes the rows its hidden children leave empty:
// shown children below a hidden one move up by its height and the gap under
// it, and the object itself shrinks as much (keeping its middle, or the edge
// it is anchored to). A row that a shown child still uses stays. End panels
// use it so that an offer that is not there leaves no hole.
//
// worldRect() answers in layout units of the screen, screenRect() in pixels;
// input, drawing, the driver's state line and the layout tests all use these,
// so the window and a headless run agree.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/screen.h"

namespace engine {

enum class AnchorX { Auto, Left, Center, Right, Stretch, Fill };
enum class AnchorY { Auto, Top, Middle, Bottom, Stretch, Fill };

class RectTransform : public Component {
 public:
  RectTransform() = default;
  explicit RectTransform(Rect r) : rect(r) {}
  Rect rect;
  AnchorX anchorX = AnchorX::Auto;
  AnchorY anchorY = AnchorY::Auto;
  bool fullScreen = false;
  RectTransform& anchor(AnchorX x, AnchorY y) {
    anchorX = x;
    anchorY = y;
    return *this;
  }
  // The laid-out rectangle, in layout units of the screen.
  Rect worldRect() const;
  // The same in pixels of the screen.
  Rect screenRect() const;
  std::unique_ptr<Component> clone() const override;
};

class Column : public Component {
 public:
  // How much of `child`'s authored top its hidden siblings above free, and
  // (child null) how much of the column's height they free in all.
  float collapsedAbove(const GameObject* child) const;
  std::unique_ptr<Component> clone() const override { return std::make_unique<Column>(); }
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
 public:
  std::string text;
  // Drawn in place of `text` while set, sized as `text` is (a number counting
  // up to it). Only the picture changes: the state line, the announcements
  // and every reader of the label see `text`. A copy of the label leaves it
  // out, as nothing would finish its count.
  std::optional<std::string> shown;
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
  float cornerRadius = 0;     // reference-layout pixels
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

// The least touch area of a control, each way, in CSS pixels.
inline constexpr float kLeastTouchCssPx = 44;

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
  // Where a touch presses it, in layout units: where it is drawn, grown about
  // its middle to at least a fingertip's 44 x 44 CSS pixels (a touch that
  // lands on another control where it is drawn goes to that one).
  Rect touchRect() const;
  // Runs the handlers when canPress(); returns whether it did.
  bool press();
  // Real time of the last press, for the pressed look.
  double lastPressed() const { return lastPressed_; }

 private:
  std::vector<std::function<void()>> handlers_;
  double lastPressed_ = -1e9;
};

// The overlay that owns input in one run (the engine keeps it); its id tells
// whether the object it names still lives.
struct ModalState {
  GameObject* root = nullptr;
  std::uint64_t id = 0;
};

// Pointer and keyboard routing shared by the window backend and the driver,
// for one engine (Engine::uiInput()).
class UiInput {
 public:
  explicit UiInput(Engine& engine) : engine_(engine) {}
  // The object (of this engine) whose subtree alone receives input (an advert), or none.
  void setModal(GameObject* root);
  GameObject* modal() const;
  // A root object drawn over everything, adverts included, that while shown
  // alone takes input (the card asking to turn the phone upright).
  void setTopLayer(GameObject* root);
  GameObject* topLayer() const;
  // The top layer when it is shown, else the modal overlay when it is shown:
  // the one subtree input reaches, or none.
  GameObject* inputOwner() const;
  // The topmost pressable button at a reference-layout point, or null. A
  // shown group that catches touches stops the search under it.
  Button* buttonAt(float x, float y) const;
  // The button on the object of that name: the shown one first, then any,
  // or null. How a script's click and a replayed press find their button.
  Button* buttonNamed(const std::string& name) const;
  bool pressAt(float x, float y);
  // The buttons a finger can press now: pressable, no key of their own (the
  // tap surface answers Space) and on top at their middle; the keyboard's
  // focus walks the same ones.
  std::vector<Button*> touchable() const;
  // Presses every pressable button whose shortcut is the key.
  bool pressShortcut(Key key);

 private:
  Engine& engine_;
};

}  // namespace engine
