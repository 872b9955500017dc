/*
 * Answers the engine's vibrate calls: the first searches SDL's haptic devices, and each then plays
 * the rumble or, failing that, sets a shake on the active camera.
 */
#include "backend/desktop_haptics.h"

#include <SDL2/SDL.h>

#include "backend/world_renderer.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/render.h"

namespace backend {

void Haptics::open() {
  // Set before anything can fail, so a machine without haptics is searched once, not at every
  // vibration.
  looked_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  subsystem_ = true;
  for (int i = 0; i < SDL_NumHaptics() && !rumble_; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
      rumble_ = h;
    else
      SDL_HapticClose(h);
  }
}

void Haptics::close() {
  if (rumble_) SDL_HapticClose(rumble_);
  rumble_ = nullptr;
  // Quits only what open() started, after its device is closed.
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  subsystem_ = false;
  looked_ = false;
}

void Haptics::install(engine::Engine& engine) {
  // The handler keeps both pointers, so clear it before either object goes.
  engine.device().setVibrateHandler([this, &engine] { vibrate(engine); });
}

void Haptics::vibrate(engine::Engine& engine) {
  if (!looked_) open();
  if (rumble_ && SDL_HapticRumblePlay(rumble_, 0.7f, 150) == 0) return;
  if (engine.device().reduceMotion()) return;  // the rumble's stand-in is a shake of the view
  if (engine::Camera* cam = WorldRenderer::activeCamera(engine))
    cam->shakeUntil = engine.unscaledTime() + kShakeSeconds;
}

}  // namespace backend
