#pragma once
// Small builders for the screens' widgets (layout nodes, panels, labels,
// buttons, pictures) in the 1080 x 1920 reference layout, for the scenes and
// the stand-ins' overlays alike. Each returns the new object so callers can
// add to it.
#include <string>

#include "engine/engine.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace engine::widgets {

// An object with a RectTransform only (a layout node).
engine::GameObject& node(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect);

// Sets where the object goes on a screen larger than authored (see the
// anchors in engine/ui.h); answers the object.
engine::GameObject& anchor(engine::GameObject& o, engine::AnchorX x, engine::AnchorY y);

// A tinted panel that catches touches.
engine::GameObject& panel(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                          engine::Color color, float cornerRadius = 0);

// A tinted panel that only shows: touches pass to what lies under it.
engine::GameObject& backdrop(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                             engine::Color color, float cornerRadius = 0);

engine::Text& label(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                    const std::string& text, float fontSize, engine::Color color = {1, 1, 1, 1}, bool bold = false,
                    engine::TextAlign align = engine::TextAlign::Center);

// A rounded button with a centred caption on an unnamed child; the caption is
// returned through *caption when asked for.
engine::Button& button(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                       const std::string& text, engine::Color background, engine::Color textColor = {1, 1, 1, 1},
                       engine::Text** caption = nullptr);

// Sets a caption's size and keeps it on one line at every text size: its box,
// about the same middle, is made too low for two lines of that size, so a
// larger size that would need two lines is not taken and the caption stays
// at the largest size that stands on one line.
void oneLineCaption(engine::Text& caption, float fontSize);

// A picture by name (see the backend's drawn pictures).
engine::Image& picture(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                       const std::string& sprite, engine::Color tint = {1, 1, 1, 1});

}  // namespace engine::widgets
