#pragma once
// Sound: sources play named clips. Headless, a play is only recorded; the
// window backend installs a player that makes it heard.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

struct PlayedSound {
  std::string clip;
  std::string source;  // name of the source's object
  double time;         // scaled game time
};

class AudioSource : public Component {
 public:
  std::string clip;   // played while shown when loop is set (music, warnings)
  bool loop = false;
  int priority = 128;
  float volume = 1;
  void playOneShot(const std::string& clipName);
  void onEnable() override;
  void onDisable() override;
  std::unique_ptr<Component> clone() const override;
};

class Audio {
 public:
  // The backend's player: start (clip, loop, source id) and stop (source id) of a loop.
  struct Player {
    std::function<void(const std::string& clip, float volume)> oneShot;
    std::function<void(const std::string& clip, std::uint64_t source, float volume)> startLoop;
    std::function<void(std::uint64_t source)> stopLoop;
    std::function<void(bool paused)> pauseAll;
  };
  static void setPlayer(Player player);
  static void pause(bool paused);
  static bool paused();
  static const std::vector<PlayedSound>& played();
  static int playCount(const std::string& clip);
  static void reset();

  // Used by AudioSource.
  static void recordOneShot(const AudioSource& source, const std::string& clip);
  static void loopStarted(const AudioSource& source);
  static void loopStopped(const AudioSource& source);
};

}  // namespace engine
