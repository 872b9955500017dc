#include "engine/audio.h"

#include <algorithm>
#include <map>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/recent_records.h"

namespace engine {
namespace {
struct HeldLoop {
  std::string clip;
  std::string source;
  bool music = false;
  float sourceVolume = 1;
  float playing = 0;  // the volume the player holds it at; 0: not handed to it
};
struct AudioState {
  Audio::Player player;
  bool paused = false;
  AudioSettings settings;
  std::vector<PlayedSound> played;
  long heard = 0, silenced = 0;
  std::map<std::uint64_t, HeldLoop> loops;  // by the source's object id
};
AudioState& as() {
  static AudioState s;
  return s;
}

// Brings one loop to the volume the settings give it.
void follow(std::uint64_t id, HeldLoop& loop) {
  auto& p = as().player;
  const float want = Audio::audibleVolume(loop.sourceVolume, loop.music);
  if (want == loop.playing) return;
  if (want <= 0) {
    if (p.stopLoop) p.stopLoop(id);
  } else if (loop.playing <= 0 || !p.setLoopVolume) {
    if (p.startLoop) p.startLoop(loop.clip, id, want);
  } else {
    p.setLoopVolume(id, want);
  }
  loop.playing = want;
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
  c->music = music;
  return c;
}

void Audio::setPlayer(Player player) { as().player = std::move(player); }

void Audio::pause(bool paused) {
  as().paused = paused;
  if (as().player.pauseAll) as().player.pauseAll(paused);
}

bool Audio::paused() { return as().paused; }

void Audio::setSettings(const AudioSettings& wanted) {
  AudioSettings s = wanted;
  s.volume = std::clamp(s.volume, 0.0f, 1.0f);
  const bool effectsWereHeard = audibleVolume(1, false) > 0;
  as().settings = s;
  for (auto& [id, loop] : as().loops) follow(id, loop);
  if (effectsWereHeard && audibleVolume(1, false) <= 0 && as().player.silenceShots) as().player.silenceShots();
}

const AudioSettings& Audio::settings() { return as().settings; }

float Audio::audibleVolume(float sourceVolume, bool music) {
  const AudioSettings& s = as().settings;
  if (!(music ? s.music : s.effects)) return 0;
  return std::clamp(sourceVolume, 0.0f, 1.0f) * s.volume;
}

std::vector<SoundingLoop> Audio::sounding() {
  std::vector<SoundingLoop> out;
  for (auto& [id, loop] : as().loops) out.push_back({loop.clip, loop.source, loop.playing});
  return out;
}

const std::vector<PlayedSound>& Audio::played() { return as().played; }
long Audio::heardCount() { return as().heard; }
long Audio::silencedCount() { return as().silenced; }

namespace {
void record(PlayedSound sound) {
  (sound.volume > 0 ? as().heard : as().silenced) += 1;
  engine::appendRecord(as().played, std::move(sound));
}
}  // namespace

int Audio::playCount(const std::string& clip) {
  int n = 0;
  for (auto& p : as().played) n += p.clip == clip;
  return n;
}

void Audio::reset() {
  as().played.clear();
  as().heard = as().silenced = 0;
  as().loops.clear();
  as().paused = false;
  as().settings = {};
}

void Audio::recordOneShot(const AudioSource& source, const std::string& clip) {
  const float volume = audibleVolume(source.volume, source.music);
  record({clip, source.gameObject().name, source.engine().time(), volume});
  if (volume > 0 && as().player.oneShot) as().player.oneShot(clip, volume);
}

void Audio::loopStarted(const AudioSource& source) {
  const std::uint64_t id = source.gameObject().id();
  HeldLoop& loop = as().loops[id];
  if (loop.playing > 0 && as().player.stopLoop) as().player.stopLoop(id);
  loop = {source.clip, source.gameObject().name, source.music, source.volume, 0};
  follow(id, loop);
  record({source.clip, loop.source, source.engine().time(), loop.playing});
}

void Audio::loopStopped(const AudioSource& source) {
  const std::uint64_t id = source.gameObject().id();
  as().loops.erase(id);
  if (as().player.stopLoop) as().player.stopLoop(id);
}

}  // namespace engine
