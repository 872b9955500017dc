/*
 * Turns sources' plays and the player's settings into calls on the installed backend, and records
 * plays whether or not they were heard. Sources come in through playOneShot, onEnable and
 * onDisable; the state they share is the run's AudioState. Its loops map holds silent loops as
 * well as sounding ones, which lets a settings change start, stop or re-volume them without their
 * sources taking part.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/recent_records.h"
#include "engine/run_state.h"

namespace engine {
namespace {
using HeldLoop = AudioState::HeldLoop;

float audible(const AudioSettings& s, float sourceVolume, bool music) {
  // Only the source's volume is clamped here, as setSettings has already bounded the other: a
  // source at 1.5 under a setting of 0.5 plays at 0.5.
  if (!(music ? s.music : s.effects)) return 0;
  return std::clamp(sourceVolume, 0.0f, 1.0f) * s.volume;
}

// Brings one loop to the volume the settings give it.
void follow(AudioState& a, std::uint64_t id, HeldLoop& loop) {
  auto& p = a.player;
  const float want = audible(a.settings, loop.sourceVolume, loop.music);
  // An unchanged volume must not reach the player, or a loop would start over on a settings change
  // that does not concern it.
  if (want == loop.playing) return;
  if (want <= 0) {
    if (p.stopLoop) p.stopLoop(id);
  } else if (loop.playing <= 0 || !p.setLoopVolume) {
    if (p.startLoop) p.startLoop(loop.clip, id, want);
  } else {
    p.setLoopVolume(id, want);
  }
  // Stored even with no player installed, since setPlayer later starts the loops whose value here
  // is above 0.
  loop.playing = want;
}
}  // namespace

void AudioSource::playOneShot(const std::string& clipName) {
  if (clipName.empty()) return;
  engine().audio().recordOneShot(*this, clipName);
}

void AudioSource::onEnable() {
  if (loop && !clip.empty()) engine().audio().loopStarted(*this);
}

void AudioSource::onDisable() {
  if (loop && !clip.empty()) engine().audio().loopStopped(*this);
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

void Audio::setPlayer(Player player) {
  AudioState& a = engine_.runState().audio;
  a.player = std::move(player);
  // A player that comes after loops began (the browser opens its sound once
  // the first frame is up) starts the ones that are heard.
  if (a.player.startLoop)
    for (auto& [id, loop] : a.loops)
      if (loop.playing > 0) a.player.startLoop(loop.clip, id, loop.playing);
}

void Audio::pause(bool paused) {
  AudioState& a = engine_.runState().audio;
  a.paused = paused;
  // The player gets the combined state, so ending the game's pause during a hold still sends true.
  // The parameter hides the method, hence this->.
  if (a.player.pauseAll) a.player.pauseAll(this->paused());
}

void Audio::hold(bool held) {
  AudioState& a = engine_.runState().audio;
  a.held = held;
  if (a.player.pauseAll) a.player.pauseAll(paused());
}

bool Audio::paused() const {
  const AudioState& a = engine_.runState().audio;
  return a.paused || a.held;
}

void Audio::setSettings(const AudioSettings& wanted) {
  AudioSettings s = wanted;
  s.volume = std::clamp(s.volume, 0.0f, 1.0f);
  AudioState& a = engine_.runState().audio;
  // Read before the new settings replace the old: one-shots are cut only on the change from heard
  // to silent, not when the volume merely drops.
  const bool effectsWereHeard = audible(a.settings, 1, false) > 0;
  a.settings = s;
  for (auto& [id, loop] : a.loops) follow(a, id, loop);
  if (effectsWereHeard && audible(a.settings, 1, false) <= 0 && a.player.silenceShots) a.player.silenceShots();
}

const AudioSettings& Audio::settings() const { return engine_.runState().audio.settings; }

float Audio::audibleVolume(float sourceVolume, bool music) const {
  return audible(engine_.runState().audio.settings, sourceVolume, music);
}

std::vector<SoundingLoop> Audio::sounding() const {
  std::vector<SoundingLoop> out;
  for (auto& [id, loop] : engine_.runState().audio.loops) out.push_back({loop.clip, loop.source, loop.playing});
  return out;
}

const std::vector<PlayedSound>& Audio::played() const { return engine_.runState().audio.played; }
long Audio::heardCount() const { return engine_.runState().audio.heard; }
long Audio::silencedCount() const { return engine_.runState().audio.silenced; }

namespace {
void record(AudioState& a, PlayedSound sound) {
  (sound.volume > 0 ? a.heard : a.silenced) += 1;
  engine::appendRecord(a.played, std::move(sound));
}
}  // namespace

int Audio::playCount(const std::string& clip) const {
  // Counts silenced plays too, but only those still kept in the list.
  int n = 0;
  for (auto& p : engine_.runState().audio.played) n += p.clip == clip;
  return n;
}

void Audio::recordOneShot(const AudioSource& source, const std::string& clip) {
  AudioState& a = engine_.runState().audio;
  const float volume = audible(a.settings, source.volume, source.music);
  record(a, {clip, source.gameObject().name, source.engine().time(), volume});
  if (volume > 0 && a.player.oneShot) a.player.oneShot(clip, volume);
}

void Audio::loopStarted(const AudioSource& source) {
  AudioState& a = engine_.runState().audio;
  const std::uint64_t id = source.gameObject().id();
  HeldLoop& loop = a.loops[id];
  // An entry already sounding under this object's id is stopped first, because the next line
  // overwrites it.
  if (loop.playing > 0 && a.player.stopLoop) a.player.stopLoop(id);
  // Starting from 0 makes follow see a change and start the loop; if the settings silence it, 0
  // equals 0 and it is just held.
  loop = {source.clip, source.gameObject().name, source.music, source.volume, 0};
  follow(a, id, loop);
  // Recorded after follow, when playing holds the volume really used.
  record(a, {source.clip, loop.source, source.engine().time(), loop.playing});
}

void Audio::loopStopped(const AudioSource& source) {
  AudioState& a = engine_.runState().audio;
  const std::uint64_t id = source.gameObject().id();
  a.loops.erase(id);
  // Called for silent loops as well, so a player can be given an id it never started.
  if (a.player.stopLoop) a.player.stopLoop(id);
}

}  // namespace engine
