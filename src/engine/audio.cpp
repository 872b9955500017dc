#include "engine/audio.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/engine_parts.h"
#include "engine/game_object.h"
#include "engine/recent_records.h"

namespace engine {
namespace {
using HeldLoop = AudioState::HeldLoop;

// The running engine's sound; a source's own engine where there is a source.
AudioState& as() { return Engine::get().parts().audio; }
AudioState& as(const AudioSource& source) { return source.engine().parts().audio; }

float audible(const AudioSettings& s, float sourceVolume, bool music) {
  if (!(music ? s.music : s.effects)) return 0;
  return std::clamp(sourceVolume, 0.0f, 1.0f) * s.volume;
}

// Brings one loop to the volume the settings give it.
void follow(AudioState& a, std::uint64_t id, HeldLoop& loop) {
  auto& p = a.player;
  const float want = audible(a.settings, loop.sourceVolume, loop.music);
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
  AudioState& a = as();
  const bool effectsWereHeard = audible(a.settings, 1, false) > 0;
  a.settings = s;
  for (auto& [id, loop] : a.loops) follow(a, id, loop);
  if (effectsWereHeard && audible(a.settings, 1, false) <= 0 && a.player.silenceShots) a.player.silenceShots();
}

const AudioSettings& Audio::settings() { return as().settings; }

float Audio::audibleVolume(float sourceVolume, bool music) { return audible(as().settings, sourceVolume, music); }

std::vector<SoundingLoop> Audio::sounding() {
  std::vector<SoundingLoop> out;
  for (auto& [id, loop] : as().loops) out.push_back({loop.clip, loop.source, loop.playing});
  return out;
}

const std::vector<PlayedSound>& Audio::played() { return as().played; }
long Audio::heardCount() { return as().heard; }
long Audio::silencedCount() { return as().silenced; }

namespace {
void record(AudioState& a, PlayedSound sound) {
  (sound.volume > 0 ? a.heard : a.silenced) += 1;
  engine::appendRecord(a.played, std::move(sound));
}
}  // namespace

int Audio::playCount(const std::string& clip) {
  int n = 0;
  for (auto& p : as().played) n += p.clip == clip;
  return n;
}

void Audio::recordOneShot(const AudioSource& source, const std::string& clip) {
  AudioState& a = as(source);
  const float volume = audible(a.settings, source.volume, source.music);
  record(a, {clip, source.gameObject().name, source.engine().time(), volume});
  if (volume > 0 && a.player.oneShot) a.player.oneShot(clip, volume);
}

void Audio::loopStarted(const AudioSource& source) {
  AudioState& a = as(source);
  const std::uint64_t id = source.gameObject().id();
  HeldLoop& loop = a.loops[id];
  if (loop.playing > 0 && a.player.stopLoop) a.player.stopLoop(id);
  loop = {source.clip, source.gameObject().name, source.music, source.volume, 0};
  follow(a, id, loop);
  record(a, {source.clip, loop.source, source.engine().time(), loop.playing});
}

void Audio::loopStopped(const AudioSource& source) {
  AudioState& a = as(source);
  const std::uint64_t id = source.gameObject().id();
  a.loops.erase(id);
  if (a.player.stopLoop) a.player.stopLoop(id);
}

}  // namespace engine
