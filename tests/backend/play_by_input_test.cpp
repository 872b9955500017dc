// A level played from the first screen to the win panel by window events
// alone, as a person would: once with the mouse only, once with the keyboard
// only. No window is needed: the events are made by hand.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "backend/desktop_input.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "scenes/scenes.h"
#include "support/whole_game.h"

namespace {

class PlayByInput : public WholeGame {
 protected:
  void SetUp() override {
    WholeGame::SetUp();
    eng->loadScene("SplashScreen");
  }

  // Clicks the middle of what the player sees as the button.
  void click(const std::string& name) {
    auto* rt = eng->find(name)->getComponent<engine::RectTransform>();
    const engine::Rect r = rt->worldRect();
    SDL_Event ev{};
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.x = static_cast<Sint32>((r.x + r.w / 2) / 2);
    ev.button.y = static_cast<Sint32>((r.y + r.h / 2) / 2);
    ev.type = SDL_MOUSEBUTTONDOWN;
    send(ev);
    ev.type = SDL_MOUSEBUTTONUP;
    send(ev);
  }
  // Walks the focus with Tab to the button, then Enter: false if Tab never reaches it.
  bool enterOn(const std::string& name) {
    const std::uint64_t id = eng->find(name)->id();
    for (int i = 0; i < 30; ++i) {
      if (router->look().focusedButton == id) {
        key(SDLK_RETURN);
        return true;
      }
      key(SDLK_TAB);
    }
    return false;
  }

  // Through the screens to the duel, pressing each button with `press`.
  void reachTheDuel(const std::function<void(const std::string&)>& press) {
    ASSERT_TRUE(runUntil([&] { return pressable("AcceptConsent"); }, 3));
    press("AcceptConsent");
    ASSERT_TRUE(runUntil([&] { return eng->activeScene() == "MainMenu" && pressable("PlayBtn"); }, 8));
    press("PlayBtn");
    ASSERT_TRUE(runUntil([&] { return eng->activeScene() == "PlayerSelection" && pressable("PlayBtn"); }, 5));
    press("PlayBtn");
    ASSERT_TRUE(runUntil([&] { return eng->activeScene() == "LevelSelection" && pressable("1"); }, 5));
    press("1");
    ASSERT_TRUE(runUntil([&] { return eng->activeScene() == "GamePlay"; }, 10));
  }
  // Taps whenever the tap surface takes a tap, until the win panel shows.
  void slapToTheEnd(const std::function<void()>& tap) {
    for (int i = 0; i < 200 * 60 && !shown("completePannel") && !shown("failPannel"); ++i) {
      if (pressable("touchPannel") && i % 30 == 0) tap();
      eng->step();
    }
  }
};

TEST_F(PlayByInput, WithTheMouseAlone) {
  reachTheDuel([this](const std::string& name) { click(name); });
  slapToTheEnd([this] { click("touchPannel"); });
  EXPECT_TRUE(shown("completePannel")) << "the first level is won by slapping";
}

TEST_F(PlayByInput, WithTheKeyboardAlone) {
  reachTheDuel([this](const std::string& name) { ASSERT_TRUE(enterOn(name)) << "Tab reaches " << name; });
  slapToTheEnd([this] { key(SDLK_SPACE); });
  EXPECT_TRUE(shown("completePannel")) << "the first level is won by slapping";
}

}  // namespace
