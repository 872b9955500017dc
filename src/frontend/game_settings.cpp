/*
 * Moves the player's settings between the stored preferences and the engine's live sound, device
 * and text-scale state. Loading reads and checks each preference, then applies the whole set. No
 * copy is kept here: a setter rebuilds the current values from the engine, edits one, applies them
 * all and stores only the one that changed.
 */
#include "frontend/game_settings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace {
// The stored value when it is one of those allowed, else the default (with a warning).
int stored(const char* key, int lowest, int highest, int fallback) {
  // A key never stored gives the default silently; only a value out of range earns a warning.
  if (!engine::Prefs::hasKey(key)) return fallback;
  const int v = engine::Prefs::getInt(key, fallback);
  if (v >= lowest && v <= highest) return v;
  engine::Log::warning(std::string("Setting ") + key + " holds " + std::to_string(v) + ", which is not one of " +
                       std::to_string(lowest) + " to " + std::to_string(highest) + ": it is back to " +
                       std::to_string(fallback));
  // The bad value stays in the preferences, so the warning returns at each load until a setter
  // overwrites it.
  return fallback;
}
}  // namespace

GameSettings::Values GameSettings::load(engine::Engine& engine) {
  const Values d;
  Values v;
  v.music = stored(kMusicKey, 0, 1, d.music) == 1;
  v.soundEffects = stored(kSoundEffectsKey, 0, 1, d.soundEffects) == 1;
  v.vibration = stored(kVibrationKey, 0, 1, d.vibration) == 1;
  v.volume = stored(kVolumeKey, 0, 100, d.volume);
  // The system's wish is only the fallback: once a valid choice is stored, it wins over the
  // system.
  v.reduceMotion = stored(kReduceMotionKey, 0, 1, engine.device().systemPrefersReducedMotion() ? 1 : 0) == 1;
  v.textSize = stored(kTextSizeKey, kTextSizes[0], kTextSizes[std::size(kTextSizes) - 1], d.textSize);
  // The range check above lets through values between the steps, such as 110, so the exact sizes
  // are checked here.
  if (std::find(std::begin(kTextSizes), std::end(kTextSizes), v.textSize) == std::end(kTextSizes)) {
    engine::Log::warning("Setting " + std::string(kTextSizeKey) + " holds " + std::to_string(v.textSize) +
                         ", which is not 100, 125 or 150: it is back to 100");
    v.textSize = d.textSize;
  }
  apply(engine, v);
  return v;
}

GameSettings::Values GameSettings::current(engine::Engine& engine) {
  const engine::AudioSettings a = engine.audio().settings();
  Values v;
  v.music = a.music;
  v.soundEffects = a.effects;
  v.vibration = engine.device().vibrationEnabled();
  // Rounded, not truncated: a percent kept as a float fraction can come back slightly below the
  // whole number and would lose a point.
  v.volume = static_cast<int>(std::lround(a.volume * 100));
  v.reduceMotion = engine.device().reduceMotion();
  v.textSize = static_cast<int>(std::lround(engine.screen.textScale() * 100));
  return v;
}

void GameSettings::apply(engine::Engine& engine, const Values& v) {
  engine.audio().setSettings({v.music, v.soundEffects, static_cast<float>(v.volume) / 100.0f});
  engine.device().setVibrationEnabled(v.vibration);
  engine.device().setReduceMotion(v.reduceMotion);
  engine.screen.setTextScale(static_cast<float>(v.textSize) / 100.0f);
}

// One setting changed: applied, then stored as the integer `edit` answers.
template <class Edit>
void GameSettings::change(engine::Engine& engine, const char* key, Edit edit) {
  // Starting from what is in effect keeps the other settings as they are when the whole set is
  // applied again.
  Values v = current(engine);
  // The edit must run before apply, as it changes v as well as answering the integer to store.
  const int value = edit(v);
  apply(engine, v);
  engine::Prefs::setInt(key, value);
}

void GameSettings::setMusic(engine::Engine& engine, bool on) {
  // The single = is meant: it sets the field, and its result picks the 1 or 0 to store.
  change(engine, kMusicKey, [on](Values& v) { return (v.music = on) ? 1 : 0; });
}

void GameSettings::setSoundEffects(engine::Engine& engine, bool on) {
  change(engine, kSoundEffectsKey, [on](Values& v) { return (v.soundEffects = on) ? 1 : 0; });
}

void GameSettings::setVibration(engine::Engine& engine, bool on) {
  change(engine, kVibrationKey, [on](Values& v) { return (v.vibration = on) ? 1 : 0; });
}

void GameSettings::setReduceMotion(engine::Engine& engine, bool on) {
  change(engine, kReduceMotionKey, [on](Values& v) { return (v.reduceMotion = on) ? 1 : 0; });
}

void GameSettings::setVolume(engine::Engine& engine, int percent) {
  // The clamped value is both applied and stored, so 130 is saved as 100 and passes the range
  // check at the next load.
  change(engine, kVolumeKey, [percent](Values& v) { return v.volume = std::clamp(percent, 0, 100); });
}

void GameSettings::setTextSize(engine::Engine& engine, int percent) {
  const bool known = std::find(std::begin(kTextSizes), std::end(kTextSizes), percent) != std::end(kTextSizes);
  change(engine, kTextSizeKey, [&](Values& v) { return v.textSize = known ? percent : kTextSizes[0]; });
}

int GameSettings::nextTextSize(int percent) {
  const auto* at = std::find(std::begin(kTextSizes), std::end(kTextSizes), percent);
  // The end test comes first, so at + 1 is formed only for a size that was found. Thus 100 gives
  // 125, while 150 and an unlisted 110 both give 100.
  return at == std::end(kTextSizes) || at + 1 == std::end(kTextSizes) ? kTextSizes[0] : *(at + 1);
}
