#include "backend/sound_bank.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "backend/synth.h"
#include "engine/audio.h"
#include "engine/log.h"

namespace backend {
namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 24;
constexpr std::uint32_t kShotPatienceMs = 300;  // a later slap would sound out of place
}  // namespace

bool SoundBank::open(std::string& why) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  // Every sound is mono; the device takes that format as it is and SDL
  // converts for the hardware.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  for (const ClipRecipe& r : clipRecipes()) {
    auto slot = std::make_unique<Slot>();
    slot->recipe = &r;
    slots_.push_back(std::move(slot));
  }
  stopMaking_ = false;
  open_ = true;
  return true;
}

void SoundBank::startMaking() {
  if (!open_ || maker_.joinable() || slots_.empty() || slots_.front()->ready) return;
  maker_ = std::thread([this] {
    for (auto& slot : slots_) {
      if (stopMaking_.load(std::memory_order_relaxed)) return;
      slot->samples = toPcm16(slot->recipe->make(kRate), slot->recipe->volume);
      slot->ready.store(true, std::memory_order_release);
    }
  });
}

void SoundBank::close() {
  if (!open_) return;
  stopMaking_ = true;
  if (maker_.joinable()) maker_.join();
  Mix_HaltChannel(-1);
  for (auto& slot : slots_)
    if (slot->chunk) Mix_FreeChunk(slot->chunk);
  slots_.clear();
  loops_.clear();
  waitingLoops_.clear();
  waitingShots_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

void SoundBank::waitUntilReady() {
  startMaking();
  if (maker_.joinable()) maker_.join();
}

void SoundBank::install() {
  engine::Audio::setPlayer({
      [this](const std::string& clip, float volume) { playOnce(clip, volume); },
      [this](const std::string& clip, std::uint64_t source, float volume) { startLoop(clip, source, volume); },
      [this](std::uint64_t source) { stopLoop(source); },
      [this](bool paused) { setGamePaused(paused); },
      [this](std::uint64_t source, float volume) { setLoopVolume(source, volume); },
      [this] { silenceShots(); },
  });
  setGamePaused(engine::Audio::paused());
}

SoundBank::Slot* SoundBank::find(const std::string& clip) {
  for (auto& slot : slots_)
    if (clip == slot->recipe->name) return slot.get();
  if (unknown_.insert(clip).second) engine::Log::info("No sound named " + clip + ": it stays silent");
  return nullptr;
}

Mix_Chunk* SoundBank::chunkOf(Slot& slot) {
  if (!slot.chunk && slot.ready.load(std::memory_order_acquire))
    slot.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(slot.samples.data()),
                                   static_cast<Uint32>(slot.samples.size() * sizeof(short)));
  return slot.chunk;
}

int SoundBank::play(Mix_Chunk* chunk, int loops, float volume) {
  const int ch = Mix_PlayChannel(-1, chunk, loops);
  if (ch < 0) return ch;  // every channel busy: this one is dropped
  Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (mixerPaused_) Mix_Pause(ch);
  return ch;
}

void SoundBank::playOnce(const std::string& clip, float volume) {
  if (!open_) return;
  Slot* slot = find(clip);
  if (!slot) return;
  if (Mix_Chunk* c = chunkOf(*slot))
    play(c, 0, volume);
  else
    waitingShots_.push_back({clip, volume, SDL_GetTicks()});
}

void SoundBank::startLoop(const std::string& clip, std::uint64_t source, float volume) {
  if (!open_) return;
  stopLoop(source);
  Slot* slot = find(clip);
  if (!slot) return;
  if (Mix_Chunk* c = chunkOf(*slot)) {
    const int ch = play(c, -1, volume);
    if (ch >= 0) loops_[source] = ch;
  } else {
    waitingLoops_[source] = {clip, volume, SDL_GetTicks()};
  }
}

void SoundBank::stopLoop(std::uint64_t source) {
  waitingLoops_.erase(source);
  auto it = loops_.find(source);
  if (it == loops_.end()) return;
  if (open_) Mix_HaltChannel(it->second);
  loops_.erase(it);
}

void SoundBank::setLoopVolume(std::uint64_t source, float volume) {
  if (auto w = waitingLoops_.find(source); w != waitingLoops_.end()) w->second.volume = volume;
  if (auto it = loops_.find(source); open_ && it != loops_.end())
    Mix_Volume(it->second, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SoundBank::silenceShots() {
  waitingShots_.clear();
  for (int ch = 0; open_ && ch < kChannels; ++ch)
    if (std::none_of(loops_.begin(), loops_.end(), [ch](const auto& l) { return l.second == ch; })) Mix_HaltChannel(ch);
}

void SoundBank::update() {
  if (!open_ || (waitingShots_.empty() && waitingLoops_.empty())) return;
  const std::uint32_t now = SDL_GetTicks();
  auto shots = std::move(waitingShots_);
  waitingShots_.clear();
  for (const Waiting& w : shots)
    if (now - w.askedAt <= kShotPatienceMs) {
      if (Slot* slot = find(w.clip); slot && chunkOf(*slot))
        play(slot->chunk, 0, w.volume);
      else
        waitingShots_.push_back(w);
    }
  for (auto it = waitingLoops_.begin(); it != waitingLoops_.end();) {
    Slot* slot = find(it->second.clip);
    if (slot && chunkOf(*slot)) {
      const int ch = play(slot->chunk, -1, it->second.volume);
      if (ch >= 0) loops_[it->first] = ch;
      it = waitingLoops_.erase(it);
    } else {
      ++it;
    }
  }
}

int SoundBank::playing() const { return open_ ? Mix_Playing(-1) : 0; }
int SoundBank::pausedChannels() const { return open_ ? Mix_Paused(-1) : 0; }

void SoundBank::setGamePaused(bool paused) {
  gamePaused_ = paused;
  applyPause();
}

void SoundBank::setAppPaused(bool paused) {
  appPaused_ = paused;
  applyPause();
}

void SoundBank::applyPause() {
  const bool want = gamePaused_ || appPaused_;
  if (!open_ || want == mixerPaused_) {
    mixerPaused_ = want;
    return;
  }
  mixerPaused_ = want;
  if (want) Mix_Pause(-1); else Mix_Resume(-1);
}

}  // namespace backend
