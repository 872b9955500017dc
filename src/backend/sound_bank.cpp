/*
 * Plays the game's clips through a fixed set of OpenAL voices. open() prepares the device and one
 * slot per recipe, startMaking() has the samples synthesised on a worker thread or one per
 * update(), and the first use of a finished clip uploads it to a buffer. Sounds asked for earlier
 * wait in lists that update() works through, so it must be called regularly. OpenAL calls stay off
 * the worker, which touches only samples, the ready flags and its own progress counter.
 */
#include "backend/sound_bank.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "backend/synth.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace backend {
namespace {
constexpr int kRate = 44100;
constexpr int kVoices = 24;
constexpr auto kShotPatience = std::chrono::milliseconds(300);  // a later slap would sound out of place

// The page has no threads unless it is built with them; it makes the clips
// between frames instead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
}  // namespace

bool SoundBank::open(std::string& why, const std::string& device) {
  if (open_) return true;
  device_ = alcOpenDevice(device.empty() ? nullptr : device.c_str());
  if (!device_) {
    why = device.empty() ? "no default OpenAL device" : "no OpenAL device named " + device;
    return false;
  }
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    why = "the OpenAL device has no context";
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
    return false;
  }
  // Every sound is mono: no position, no distance, only its gain.
  alDistanceModel(AL_NONE);
  voices_.assign(kVoices, 0);
  alGenSources(kVoices, voices_.data());
  if (alGetError() != AL_NO_ERROR) {
    // Emptied before close(), which would otherwise stop and delete voices that were not created.
    voices_.clear();
    why = "the OpenAL device gives no voices";
    close();
    return false;
  }
  for (const ClipRecipe& r : clipRecipes()) {
    // Each slot has its own allocation, so its address holds while slots_ grows and its atomic
    // flag never has to move.
    auto slot = std::make_unique<Slot>();
    slot->recipe = &r;
    slots_.push_back(std::move(slot));
  }
  stopMaking_ = false;
  open_ = true;
  return true;
}

void SoundBank::makeNext() {
  Slot& slot = *slots_[nextToMake_++];
  slot.samples = toPcm16(slot.recipe->make(kRate), slot.recipe->volume);
  // Set after the samples are complete; the release pairs with the acquire in bufferOf(), so a
  // thread that sees the flag also sees all the samples.
  slot.ready.store(true, std::memory_order_release);
}

// Does nothing when closed or already started. While the worker runs, nextToMake_ belongs to it
// alone; other code may use it again only after a join.
void SoundBank::startMaking() {
  if (!open_ || making_ || slots_.empty()) return;
  making_ = true;
  if (!kThreads) return;  // update() makes one a frame
  maker_ = std::thread([this] {
    while (nextToMake_ < slots_.size() && !stopMaking_.load(std::memory_order_relaxed)) makeNext();
  });
}

// Also cleans up after a half-finished open(), so each handle is tested first. The worker ends
// after the clip in hand and must be joined before slots_ is cleared, because it writes into them.
void SoundBank::close() {
  stopMaking_ = true;
  if (maker_.joinable()) maker_.join();
  if (context_) {
    if (!voices_.empty()) {
      alSourceStopv(static_cast<ALsizei>(voices_.size()), voices_.data());
      alDeleteSources(static_cast<ALsizei>(voices_.size()), voices_.data());
    }
    // Buffers go after the voices, since OpenAL refuses to delete a buffer still attached to a
    // source.
    for (auto& slot : slots_)
      if (slot->buffer) alDeleteBuffers(1, &slot->buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
  context_ = nullptr;
  device_ = nullptr;
  voices_.clear();
  slots_.clear();
  loops_.clear();
  waitingLoops_.clear();
  waitingShots_.clear();
  making_ = false;
  nextToMake_ = 0;
  open_ = false;
}

// Blocks until all clips are made: joins the worker where there is one, then makes any that remain
// on the calling thread.
void SoundBank::waitUntilReady() {
  startMaking();
  if (maker_.joinable()) maker_.join();
  while (nextToMake_ < slots_.size()) makeNext();
}

void SoundBank::install(engine::Engine& engine) {
  engine::Audio audio = engine.audio();
  // The callbacks capture `this`, so the bank must outlive their last call.
  audio.setPlayer({
      [this](const std::string& clip, float volume) { playOnce(clip, volume); },
      [this](const std::string& clip, std::uint64_t source, float volume) { startLoop(clip, source, volume); },
      [this](std::uint64_t source) { stopLoop(source); },
      [this](bool paused) { setGamePaused(paused); },
      [this](std::uint64_t source, float volume) { setLoopVolume(source, volume); },
      [this] { silenceShots(); },
  });
  // Takes over a pause that began before the player was installed.
  setGamePaused(audio.paused());
}

SoundBank::Slot* SoundBank::find(const std::string& clip) {
  for (auto& slot : slots_)
    if (clip == slot->recipe->name) return slot.get();
  // insert() reports whether the name is new, so an unknown clip is logged once and not at each
  // play.
  if (unknown_.insert(clip).second) engine::Log::info("No sound named " + clip + ": it stays silent");
  return nullptr;
}

// Returns 0 while the clip is still being made, which callers take as "wait". The upload happens
// on the first call after that.
unsigned SoundBank::bufferOf(Slot& slot) {
  if (!slot.buffer && slot.ready.load(std::memory_order_acquire)) {
    alGenBuffers(1, &slot.buffer);
    alBufferData(slot.buffer, AL_FORMAT_MONO16, slot.samples.data(),
                 static_cast<ALsizei>(slot.samples.size() * sizeof(short)), kRate);
    // OpenAL keeps its own copy.
    slot.samples = {};
  }
  return slot.buffer;
}

unsigned SoundBank::play(unsigned buffer, bool loop, float volume) {
  unsigned voice = 0;
  for (unsigned v : voices_) {
    // A voice listed in loops_ stays reserved whatever its state; if it were reused, stopping that
    // loop would cut off another sound.
    bool held = false;
    for (const auto& [source, lv] : loops_) held = held || lv == v;
    if (held) continue;
    ALint state = AL_INITIAL;
    alGetSourcei(v, AL_SOURCE_STATE, &state);
    // Paused voices do not count as free, since they still have to resume.
    if (state == AL_INITIAL || state == AL_STOPPED) {
      voice = v;
      break;
    }
  }
  if (!voice) return 0;  // every voice busy: this one is dropped
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(voice, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  alSourcePlay(voice);
  // Started and then paused, so the voice is in the paused state that applyPause() looks for when
  // play resumes.
  if (voicesPaused_) alSourcePause(voice);
  return voice;
}

void SoundBank::playOnce(const std::string& clip, float volume) {
  if (!open_) return;
  Slot* slot = find(clip);
  if (!slot) return;
  if (const unsigned b = bufferOf(*slot))
    play(b, false, volume);
  else
    waitingShots_.push_back({clip, volume, Clock::now()});
}

void SoundBank::startLoop(const std::string& clip, std::uint64_t source, float volume) {
  if (!open_) return;
  // Clears both a sounding and a waiting loop of this source, so a source has at most one loop and
  // a restart replaces it.
  stopLoop(source);
  Slot* slot = find(clip);
  if (!slot) return;
  if (const unsigned b = bufferOf(*slot)) {
    // Recorded only if a voice was free; otherwise the loop is dropped and not tried again.
    if (const unsigned v = play(b, true, volume)) loops_[source] = v;
  } else {
    waitingLoops_[source] = {clip, volume, Clock::now()};
  }
}

void SoundBank::stopLoop(std::uint64_t source) {
  waitingLoops_.erase(source);
  auto it = loops_.find(source);
  if (it == loops_.end()) return;
  if (open_) alSourceStop(it->second);
  loops_.erase(it);
}

void SoundBank::setLoopVolume(std::uint64_t source, float volume) {
  // A loop still waiting for its clip keeps the new volume and starts with it.
  if (auto w = waitingLoops_.find(source); w != waitingLoops_.end()) w->second.volume = volume;
  if (auto it = loops_.find(source); open_ && it != loops_.end())
    alSourcef(it->second, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

// Loops go on. Waiting shots are dropped too, or they would sound after the silence; stopping a
// paused voice also keeps it from resuming.
void SoundBank::silenceShots() {
  waitingShots_.clear();
  if (!open_) return;
  for (unsigned v : voices_)
    if (std::none_of(loops_.begin(), loops_.end(), [v](const auto& l) { return l.second == v; })) alSourceStop(v);
}

void SoundBank::update() {
  if (!open_) return;
  // Without threads one clip is made per call, which spreads the work over many frames.
  if (making_ && !kThreads && nextToMake_ < slots_.size()) makeNext();
  if (waitingShots_.empty() && waitingLoops_.empty()) return;
  const auto now = Clock::now();
  // Moved out first because the loop pushes unfinished shots back into waitingShots_. One asked
  // for 200 ms ago with its clip unready is kept; at 350 ms it is dropped.
  auto shots = std::move(waitingShots_);
  waitingShots_.clear();
  for (const Waiting& w : shots)
    if (now - w.askedAt <= kShotPatience) {
      if (Slot* slot = find(w.clip); slot && bufferOf(*slot))
        play(slot->buffer, false, w.volume);
      else
        waitingShots_.push_back(w);
    }
  for (auto it = waitingLoops_.begin(); it != waitingLoops_.end();) {
    Slot* slot = find(it->second.clip);
    if (slot && bufferOf(*slot)) {
      if (const unsigned v = play(slot->buffer, true, it->second.volume)) loops_[it->first] = v;
      // Removed even when no voice was free. Unlike shots, loops have no time limit while their
      // clip is being made.
      it = waitingLoops_.erase(it);
    } else {
      ++it;
    }
  }
}

int SoundBank::voicesIn(int state) const {
  int n = 0;
  for (unsigned v : voices_) {
    ALint s = AL_INITIAL;
    alGetSourcei(v, AL_SOURCE_STATE, &s);
    n += s == state;
  }
  return n;
}

// Paused voices count as playing here, since they hold a sound that will go on.
int SoundBank::playing() const { return open_ ? voicesIn(AL_PLAYING) + voicesIn(AL_PAUSED) : 0; }
int SoundBank::pausedChannels() const { return open_ ? voicesIn(AL_PAUSED) : 0; }

void SoundBank::setGamePaused(bool paused) {
  gamePaused_ = paused;
  applyPause();
}

void SoundBank::setAppPaused(bool paused) {
  appPaused_ = paused;
  applyPause();
}

// The two reasons to pause are kept apart and voices change only when their combination does: if
// both are set and the app resumes, the game's own pause still holds. While closed, only the wish
// is noted.
void SoundBank::applyPause() {
  const bool want = gamePaused_ || appPaused_;
  if (!open_ || want == voicesPaused_) {
    voicesPaused_ = want;
    return;
  }
  voicesPaused_ = want;
  for (unsigned v : voices_) {
    ALint s = AL_INITIAL;
    alGetSourcei(v, AL_SOURCE_STATE, &s);
    // The state checks matter: pausing touches only sounding voices, and resuming skips stopped
    // ones, which alSourcePlay would start again from the beginning.
    if (want && s == AL_PLAYING) alSourcePause(v);
    if (!want && s == AL_PAUSED) alSourcePlay(v);
  }
}

}  // namespace backend
