#pragma once
// The player's settings: music, sound effects and vibration switches, a
// volume and a text size. They live in the integer preferences ("Music",
// "SoundEffects", "Vibration" 1 or 0, "Volume" 0 to 100, "TextSize" 100, 125
// or 150) and take effect at once in the engine's sound, vibration and
// labels, which every presentation honours. A value that is missing or
// damaged reads as its default: everything on, full volume, text at 100%.
// "ReduceMotion" (1 or 0) is off unless the system asks for less motion.
#include <string>

namespace engine {
class Engine;
}

class GameSettings {
 public:
  struct Values {
    bool music = true;
    bool soundEffects = true;
    bool vibration = true;
    int volume = 100;  // percent
    bool reduceMotion = false;
    int textSize = 100;  // percent of the authored label sizes: one of kTextSizes
    bool operator==(const Values&) const = default;
  };
  static constexpr int kVolumeStep = 10;
  static constexpr int kTextSizes[] = {100, 125, 150};

  // Reads the preferences (a warning names each damaged value) and applies
  // them to the engine's sound and phone.
  static Values load(engine::Engine& engine);
  // What is in effect now in the engine.
  static Values current(engine::Engine& engine);

  // Each applies at once to the engine and is stored.
  static void setMusic(engine::Engine& engine, bool on);
  static void setSoundEffects(engine::Engine& engine, bool on);
  static void setVibration(engine::Engine& engine, bool on);
  static void setVolume(engine::Engine& engine, int percent);  // clamped to 0..100
  static void setReduceMotion(engine::Engine& engine, bool on);
  static void setTextSize(engine::Engine& engine, int percent);  // one of kTextSizes, else 100
  // The text size after `percent` in kTextSizes, round to the first.
  static int nextTextSize(int percent);

  static constexpr const char* kMusicKey = "Music";
  static constexpr const char* kSoundEffectsKey = "SoundEffects";
  static constexpr const char* kVibrationKey = "Vibration";
  static constexpr const char* kVolumeKey = "Volume";
  static constexpr const char* kReduceMotionKey = "ReduceMotion";
  static constexpr const char* kTextSizeKey = "TextSize";

 private:
  static void apply(engine::Engine& engine, const Values& v);
  template <class Edit>
  static void change(engine::Engine& engine, const char* key, Edit edit);
};
