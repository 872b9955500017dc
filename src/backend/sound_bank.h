#pragma once
// Sound through OpenAL (OpenAL Soft on the desktop, the browser's own in the
// page): every clip is synthesised once the game shows its first picture (on
// a helper thread where there are threads, else one clip a frame, so that
// neither waits for the other), one-shots play on free voices, loops are held
// per audio source, and one pause serves the game's global pause and the app
// going to the background. A clip asked for before it is ready plays as soon
// as it is (a one-shot only if that is within a moment).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <AL/alc.h>

namespace engine {
class Engine;
}

namespace backend {

struct ClipRecipe;

class SoundBank {
 public:
  // Opens `device` (an OpenAL device name; empty: the system's default).
  // False (and silent) when there is no audio device; `why` says so.
  bool open(std::string& why, const std::string& device = "");
  void close();
  ~SoundBank() { close(); }
  bool isOpen() const { return open_; }

  // Hooks this bank into the engine's sound, as its player.
  void install(engine::Engine& engine);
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
  // Voices playing now, paused ones included.
  int playing() const;
  int pausedChannels() const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Slot {
    const ClipRecipe* recipe = nullptr;
    std::vector<short> samples;  // written by the helper thread until `ready`
    std::atomic<bool> ready{false};
    unsigned buffer = 0;  // the OpenAL buffer, once uploaded
  };
  struct Waiting {
    std::string clip;
    float volume;
    Clock::time_point askedAt;
  };
  Slot* find(const std::string& clip);
  unsigned bufferOf(Slot& slot);
  // The voice now playing the buffer, or 0 when every voice is busy.
  unsigned play(unsigned buffer, bool loop, float volume);
  void makeNext();
  void applyPause();
  int voicesIn(int state) const;

  bool open_ = false;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::vector<unsigned> voices_;
  std::vector<std::unique_ptr<Slot>> slots_;
  bool making_ = false;  // clips are being made (thread or one a frame)
  std::size_t nextToMake_ = 0;
  std::thread maker_;
  std::atomic<bool> stopMaking_{false};
  std::map<std::uint64_t, unsigned> loops_;  // audio source -> voice
  std::map<std::uint64_t, Waiting> waitingLoops_;
  std::vector<Waiting> waitingShots_;
  std::set<std::string> unknown_;
  bool gamePaused_ = false, appPaused_ = false, voicesPaused_ = false;
};

}  // namespace backend
