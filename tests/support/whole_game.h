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
#include "support/fresh_run.h"

class WholeGame : public FreshRun {
 protected:
  app::RunOptions runOptions() const override { return wholeGame(); }
  void started() override {
    ASSERT_EQ(run->contentError(), "");
    router = std::make_unique<backend::DesktopInput>(*eng);
  }
  void ending() override { router.reset(); }

  bool shown(const std::string& name) const {
    engine::GameObject* o = eng->find(name);
    return o && o->activeInHierarchy();
  }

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
