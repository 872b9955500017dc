/*
 * Builds the objects screens are made of, each layer on the one before. A node is an object with a
 * rectangle; panel, label and picture each add one visible component to a node, while backdrop and
 * button start from a panel. Callers get the new object or its main component back by reference
 * and can go on changing it.
 */
#include "engine/widgets.h"

#include <algorithm>

namespace engine::widgets {

engine::GameObject& node(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect) {
  engine::GameObject& o = e.create(name, parent);
  o.addComponent<engine::RectTransform>(rect);
  return o;
}

engine::GameObject& anchor(engine::GameObject& o, engine::AnchorX x, engine::AnchorY y) {
  // An object without a RectTransform is returned unchanged.
  if (auto* rt = o.getComponent<engine::RectTransform>()) rt->anchor(x, y);
  return o;
}

engine::GameObject& panel(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                          engine::Color color, float cornerRadius) {
  engine::GameObject& o = node(e, name, parent, rect);
  auto& img = o.addComponent<engine::Image>();
  img.color = color;
  img.cornerRadius = cornerRadius;
  return o;
}

engine::GameObject& backdrop(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                             engine::Color color, float cornerRadius) {
  engine::GameObject& o = panel(e, name, parent, rect, color, cornerRadius);
  // An Image catches touches by default, so the panel's flag has to be cleared here.
  o.getComponent<engine::Image>()->raycastTarget = false;
  return o;
}

engine::Text& label(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                    const std::string& text, float fontSize, engine::Color color, bool bold, engine::TextAlign align) {
  engine::GameObject& o = node(e, name, parent, rect);
  auto& t = o.addComponent<engine::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.bold = bold;
  t.align = align;
  return t;
}

engine::Button& button(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                       const std::string& text, engine::Color background, engine::Color textColor,
                       engine::Text** caption) {
  // Half the height as corner radius makes the short ends full half circles.
  engine::GameObject& o = panel(e, name, parent, rect, background, rect.h / 2);
  auto& b = o.addComponent<engine::Button>();
  b.normalColor = background;
  // The caption's rectangle is relative to the button and spans all of it, so it stretches with
  // the button. Its size follows the height: a button 100 units high gets a caption of 42.
  auto& t = label(e, "", &o, {0, 0, rect.w, rect.h}, text, rect.h * 0.42f, textColor, true);
  if (caption) *caption = &t;
  return b;
}

void oneLineCaption(engine::Text& caption, float fontSize) {
  caption.fontSize = fontSize;
  if (auto* rt = caption.gameObject().getComponent<engine::RectTransform>()) {
    // A box already low enough keeps its height. Otherwise half of what is cut goes above: at size
    // 30, a box at y 0 and 100 high becomes 60 high at y 20.
    const float h = std::min(rt->rect.h, 2 * fontSize);
    rt->rect.y += (rt->rect.h - h) / 2;
    rt->rect.h = h;
  }
}

engine::Image& picture(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                       const std::string& sprite, engine::Color tint) {
  engine::GameObject& o = node(e, name, parent, rect);
  auto& img = o.addComponent<engine::Image>();
  img.sprite = sprite;
  img.color = tint;
  img.raycastTarget = false;
  return img;
}

}  // namespace engine::widgets
