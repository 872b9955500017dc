#pragma once
// A fresh run of the whole game as the app starts it: its content, every
// scene and the platform stand-ins, played through the window's own input
// router by the events a person's mouse and keys make (no window needed).
#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/desktop_input.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "scenes/scenes.h"
#include "support/engine_steps.h"
#include "support/fresh_run.h"

class WholeGame : public FreshRun {
 protected:
  void SetUp() override {
    FreshRun::SetUp();
    std::string error;
    ASSERT_TRUE(scenes::loadContent(error)) << error;
    scenes::registerAll(*eng);
    platform::install(*eng, {true, std::nullopt, std::nullopt});
    router = std::make_unique<backend::DesktopInput>(*eng);
  }
  void TearDown() override {
    router.reset();
    platform::uninstall(*eng);
    FreshRun::TearDown();
  }

  bool shown(const std::string& name) const {
    engine::GameObject* o = eng->find(name);
    return o && o->activeInHierarchy();
  }
  bool pressable(const std::string& name) const { return support::pressable(*eng, name); }
  bool waitFor(const std::function<bool()>& done, double seconds) { return support::stepUntil(*eng, done, seconds); }

  void send(const SDL_Event& ev) { router->handle(ev, view, 540, 960); }
  void key(SDL_Keycode k, bool shift = false) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = k;
    ev.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
    send(ev);
  }
  std::uint64_t focused() const { return router->look().focusedButton; }

  backend::Viewport view = backend::Viewport::fit(540, 960);
  std::unique_ptr<backend::DesktopInput> router;
};
