#pragma once
// Sound through SDL2_mixer: every clip synthesised at start-up, one-shots
// mixed on free channels, loops held per audio source, and one pause for the
// game's global pause and the app going to the background.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace backend {

class SoundBank {
 public:
  // False (and silent) when there is no audio device; `why` says so.
  bool open(std::string& why);
  void close();
  ~SoundBank() { close(); }
  bool isOpen() const { return open_; }

  // Hooks this bank into engine::Audio.
  void install();

  void playOnce(const std::string& clip, float volume);
  void startLoop(const std::string& clip, std::uint64_t source, float volume);
  void stopLoop(std::uint64_t source);
  void setGamePaused(bool paused);
  void setAppPaused(bool paused);

 private:
  struct Clip {
    std::vector<short> samples;
    Mix_Chunk* chunk = nullptr;
    float volume = 1;
  };
  Clip* find(const std::string& clip);
  void applyPause();

  bool open_ = false;
  std::map<std::string, Clip> clips_;
  std::map<std::uint64_t, int> loops_;  // audio source -> mixer channel
  std::set<std::string> unknown_;
  bool gamePaused_ = false, appPaused_ = false, mixerPaused_ = false;
};

}  // namespace backend
