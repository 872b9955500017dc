#pragma once
// Sound through SDL2_mixer: every clip is synthesised once the window shows
// its first picture (on a helper thread, so that neither waits for the
// other), one-shots mix on free channels, loops are held per audio source,
// and one pause serves the game's global pause and the app going to the
// background. A clip asked for before it is ready plays as soon as it is (a
// one-shot only if that is within a moment).
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace backend {

struct ClipRecipe;

class SoundBank {
 public:
  // False (and silent) when there is no audio device; `why` says so.
  bool open(std::string& why);
  void close();
  ~SoundBank() { close(); }
  bool isOpen() const { return open_; }

  // Hooks this bank into engine::Audio.
  void install();
  // Starts making the clips (once).
  void startMaking();
  // Once a frame, on the main thread: plays what waited for its clip.
  void update();
  // Blocks until every clip is made (tests).
  void waitUntilReady();

  void playOnce(const std::string& clip, float volume);
  void startLoop(const std::string& clip, std::uint64_t source, float volume);
  void stopLoop(std::uint64_t source);
  void setLoopVolume(std::uint64_t source, float volume);
  // Cuts short every one-shot still sounding (the player turned the sound off).
  void silenceShots();
  void setGamePaused(bool paused);
  void setAppPaused(bool paused);
  // Channels playing now, paused ones included.
  int playing() const;
  int pausedChannels() const;

 private:
  struct Slot {
    const ClipRecipe* recipe = nullptr;
    std::vector<short> samples;  // written by the helper thread until `ready`
    std::atomic<bool> ready{false};
    Mix_Chunk* chunk = nullptr;
  };
  struct Waiting {
    std::string clip;
    float volume;
    std::uint32_t askedAt;  // SDL ticks
  };
  Slot* find(const std::string& clip);
  Mix_Chunk* chunkOf(Slot& slot);
  int play(Mix_Chunk* chunk, int loops, float volume);
  void applyPause();

  bool open_ = false;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::thread maker_;
  std::atomic<bool> stopMaking_{false};
  std::map<std::uint64_t, int> loops_;  // audio source -> mixer channel
  std::map<std::uint64_t, Waiting> waitingLoops_;
  std::vector<Waiting> waitingShots_;
  std::set<std::string> unknown_;
  bool gamePaused_ = false, appPaused_ = false, mixerPaused_ = false;
};

}  // namespace backend
