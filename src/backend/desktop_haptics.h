#pragma once
// Vibration: a short rumble on a device that has one, otherwise a brief shake
// of the camera that draws the view. The devices are looked for at the first
// vibration, not while the game starts.
#include <SDL2/SDL_haptic.h>

namespace engine {
class Engine;
}

namespace backend {

class Haptics {
 public:
  void close();
  ~Haptics() { close(); }
  // Installs the engine's vibrate handler.
  void install(engine::Engine& engine);
  void vibrate(engine::Engine& engine);
  bool hasRumble() const { return rumble_ != nullptr; }

  static constexpr double kShakeSeconds = 0.25;

 private:
  void open();
  SDL_Haptic* rumble_ = nullptr;
  bool subsystem_ = false, looked_ = false;
};

}  // namespace backend
