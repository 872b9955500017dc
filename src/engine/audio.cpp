#include "engine/audio.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/recent_records.h"

namespace engine {
namespace {
struct AudioState {
  Audio::Player player;
  bool paused = false;
  std::vector<PlayedSound> played;
};
AudioState& as() {
  static AudioState s;
  return s;
}
}  // namespace

void AudioSource::playOneShot(const std::string& clipName) {
  if (clipName.empty()) return;
  Audio::recordOneShot(*this, clipName);
}

void AudioSource::onEnable() {
  if (loop && !clip.empty()) Audio::loopStarted(*this);
}

void AudioSource::onDisable() {
  if (loop && !clip.empty()) Audio::loopStopped(*this);
}

std::unique_ptr<Component> AudioSource::clone() const {
  auto c = std::make_unique<AudioSource>();
  c->clip = clip;
  c->loop = loop;
  c->priority = priority;
  c->volume = volume;
  return c;
}

void Audio::setPlayer(Player player) { as().player = std::move(player); }

void Audio::pause(bool paused) {
  as().paused = paused;
  if (as().player.pauseAll) as().player.pauseAll(paused);
}

bool Audio::paused() { return as().paused; }
const std::vector<PlayedSound>& Audio::played() { return as().played; }

int Audio::playCount(const std::string& clip) {
  int n = 0;
  for (auto& p : as().played) n += p.clip == clip;
  return n;
}

void Audio::reset() {
  as().played.clear();
  as().paused = false;
}

void Audio::recordOneShot(const AudioSource& source, const std::string& clip) {
  engine::appendRecord(as().played, {clip, source.gameObject().name, source.engine().time()});
  if (as().player.oneShot) as().player.oneShot(clip, source.volume);
}

void Audio::loopStarted(const AudioSource& source) {
  engine::appendRecord(as().played, {source.clip, source.gameObject().name, source.engine().time()});
  if (as().player.startLoop) as().player.startLoop(source.clip, source.gameObject().id(), source.volume);
}

void Audio::loopStopped(const AudioSource& source) {
  if (as().player.stopLoop) as().player.stopLoop(source.gameObject().id());
}

}  // namespace engine
