#pragma once
// The look shared by the screens before play (splash, main menu, player and
// level selection), in the 1080 x 1920 reference layout: the backdrop, big
// rounded buttons, round icon buttons, dimmed dialogs with a card, the
// loading overlay and the menus' music. Their colours are the game's one
// palette (scenes/shared/palette.h).
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/math.h"
#include "engine/ui.h"
#include "scenes/shared/palette.h"

namespace scenes::menu {

// A full-screen layout node named `name` with the backdrop behind everything on it.
engine::GameObject& screen(engine::Engine& e, const std::string& name);

// A rounded button with a bold caption, calling fn when pressed.
engine::Button& button(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                       const std::string& caption, engine::Color colour, std::function<void()> fn,
                       engine::Color textColour = palette::kWhite);

// A round button showing a picture (or a short caption when sprite is empty).
engine::Button& iconButton(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                           const std::string& sprite, const std::string& caption, engine::Color colour,
                           std::function<void()> fn);

// The screen's title across the top.
engine::Text& title(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                    const std::string& text, float size = 72);

// Keeps a screen's back button in the top-left corner and its title at the
// top, however tall the screen.
void topBar(engine::Button& back, engine::Text& title);

// A hidden dimmed overlay `name` over the whole screen, holding a card with a
// coloured band and the title. Answers the overlay; the card through *card.
engine::GameObject& dialog(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                           const std::string& titleText, engine::Color accent, engine::Rect cardRect,
                           engine::GameObject** card);

// The loading overlay: an opaque screen with a caption and its bar.
struct Loading {
  engine::GameObject* screen = nullptr;
  engine::Slider* bar = nullptr;
};
Loading loadingScreen(engine::Engine& e, const std::string& name, const std::string& barName,
                      engine::GameObject* parent, const std::string& caption);

// The menus' calm music loop, playing while the screen is up.
void music(engine::Engine& e);

}  // namespace scenes::menu
