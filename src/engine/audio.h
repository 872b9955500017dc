#pragma once
// Sound: sources play named clips. Headless, a play is only recorded; the
// window backend installs a player that makes it heard. The player's own
// settings (music and sound effects on or off, one volume over both) are
// applied here, before any player hears of a sound, so that every backend
// honours them as they change without knowing of them.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

struct PlayedSound {
  std::string clip;
  std::string source;  // name of the source's object
  double time;         // scaled game time
  float volume = 1;    // as handed to the player; 0 when the settings silenced it
};

// What the player chose to hear.
struct AudioSettings {
  bool music = true;    // the music loops
  bool effects = true;  // everything else: blows, cries, clicks, fanfares, warnings
  float volume = 1;     // over both, 0 to 1
  bool operator==(const AudioSettings&) const = default;
};

// A loop playing now (shown source, looping clip), and how loud the player plays it.
struct SoundingLoop {
  std::string clip;
  std::string source;
  float volume;  // 0: held silent by the settings
};

class AudioSource : public Component {
 public:
  std::string clip;  // played while shown when loop is set (music, warnings)
  bool loop = false;
  int priority = 128;
  float volume = 1;
  bool music = false;  // music, which the music switch governs, rather than a sound effect
  void playOneShot(const std::string& clipName);
  void onEnable() override;
  void onDisable() override;
  std::unique_ptr<Component> clone() const override;
};

// One engine's sound (Engine::audio()): its player, settings and what it has played.
class Audio {
 public:
  // The backend's player: start (clip, loop, source id) and stop (source id) of a loop.
  struct Player {
    std::function<void(const std::string& clip, float volume)> oneShot;
    std::function<void(const std::string& clip, std::uint64_t source, float volume)> startLoop;
    std::function<void(std::uint64_t source)> stopLoop;
    std::function<void(bool paused)> pauseAll;
    // Optional: a held loop's new volume (without it the loop starts again at
    // that volume), and an end to the one-shots still sounding.
    std::function<void(std::uint64_t source, float volume)> setLoopVolume;
    std::function<void()> silenceShots;
  };
  explicit Audio(Engine& engine) : engine_(engine) {}
  void setPlayer(Player player);
  // Takes effect at once, on what is sounding too.
  void setSettings(const AudioSettings& settings);
  const AudioSettings& settings() const;
  // How loud a source of that volume plays under the settings.
  float audibleVolume(float sourceVolume, bool music) const;
  std::vector<SoundingLoop> sounding() const;
  // The game's own pause (its pause menu, leaving the app).
  void pause(bool paused);
  // Silence from something shown over the game (an advert), kept apart from
  // the game's pause so that taking it away never undoes a pause the game
  // asked for meanwhile.
  void hold(bool held);
  // Whether the game is silent, by its own pause or a hold.
  bool paused() const;
  // The recent plays (older ones are let go on a long run).
  const std::vector<PlayedSound>& played() const;
  // Plays since the start of the run, heard (volume above 0) or silenced.
  long heardCount() const;
  long silencedCount() const;
  int playCount(const std::string& clip) const;

  // Used by AudioSource (of this engine).
  void recordOneShot(const AudioSource& source, const std::string& clip);
  void loopStarted(const AudioSource& source);
  void loopStopped(const AudioSource& source);

 private:
  Engine& engine_;
};

// One run's sound (the engine keeps it).
struct AudioState {
  struct HeldLoop {
    std::string clip;
    std::string source;
    bool music = false;
    float sourceVolume = 1;
    float playing = 0;  // the volume the player holds it at; 0: not handed to it
  };
  Audio::Player player;
  bool paused = false;  // the game's own pause
  bool held = false;    // something shown over the game holds it silent
  AudioSettings settings;
  std::vector<PlayedSound> played;
  long heard = 0, silenced = 0;
  std::map<std::uint64_t, HeldLoop> loops;  // by the source's object id
};

}  // namespace engine
