#pragma once
// The look shared by the screens before play (splash, main menu, player and
// level selection), in the 1080 x 1920 reference layout: the backdrop, big
// rounded buttons, round icon buttons, dimmed dialogs with a card, the
// loading overlay and the menus' music.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace scenes::menu {

inline const engine::Color kBackdrop{0.10f, 0.12f, 0.27f, 1};
inline const engine::Color kBackdropGlow{0.25f, 0.30f, 0.62f, 0.35f};
inline const engine::Color kDim{0.02f, 0.03f, 0.08f, 0.80f};
inline const engine::Color kCard{0.14f, 0.16f, 0.30f, 0.98f};
inline const engine::Color kGold{1.0f, 0.80f, 0.20f, 1};
inline const engine::Color kGreen{0.18f, 0.72f, 0.38f, 1};
inline const engine::Color kBlue{0.20f, 0.50f, 0.95f, 1};
inline const engine::Color kRed{0.90f, 0.27f, 0.25f, 1};
inline const engine::Color kGrey{0.36f, 0.40f, 0.52f, 1};
inline const engine::Color kInk{0.12f, 0.11f, 0.20f, 1};
inline const engine::Color kWhite{1, 1, 1, 1};
inline const engine::Color kSoftText{0.78f, 0.80f, 0.90f, 1};

// A full-screen layout node named `name` with the backdrop behind everything on it.
engine::GameObject& screen(engine::Engine& e, const std::string& name);

// A rounded button with a bold caption, calling fn when pressed.
engine::Button& button(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Rect rect,
                       const std::string& caption, engine::Color colour, std::function<void()> fn,
                       engine::Color textColour = kWhite);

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
