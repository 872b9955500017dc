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
}  // namespace

bool SoundBank::open(std::string& why) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  // The device takes our format as it is: SDL converts if the hardware differs.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  for (const ClipRecipe& r : clipRecipes()) {
    Clip& c = clips_[r.name];
    c.samples = toStereo16(r.make(kRate), r.volume);
    c.volume = 1;
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                                static_cast<Uint32>(c.samples.size() * sizeof(short)));
  }
  open_ = true;
  return true;
}

void SoundBank::close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, c] : clips_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  clips_.clear();
  loops_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

void SoundBank::install() {
  engine::Audio::setPlayer({
      [this](const std::string& clip, float volume) { playOnce(clip, volume); },
      [this](const std::string& clip, std::uint64_t source, float volume) { startLoop(clip, source, volume); },
      [this](std::uint64_t source) { stopLoop(source); },
      [this](bool paused) { setGamePaused(paused); },
  });
  setGamePaused(engine::Audio::paused());
}

SoundBank::Clip* SoundBank::find(const std::string& clip) {
  auto it = clips_.find(clip);
  if (it != clips_.end() && it->second.chunk) return &it->second;
  if (unknown_.insert(clip).second) engine::Log::info("No sound named " + clip + ": it stays silent");
  return nullptr;
}

void SoundBank::playOnce(const std::string& clip, float volume) {
  if (!open_) return;
  Clip* c = find(clip);
  if (!c) return;
  const int ch = Mix_PlayChannel(-1, c->chunk, 0);
  if (ch < 0) return;  // every channel busy: this one is dropped
  Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (mixerPaused_) Mix_Pause(ch);
}

void SoundBank::startLoop(const std::string& clip, std::uint64_t source, float volume) {
  if (!open_) return;
  stopLoop(source);
  Clip* c = find(clip);
  if (!c) return;
  const int ch = Mix_PlayChannel(-1, c->chunk, -1);
  if (ch < 0) return;
  Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (mixerPaused_) Mix_Pause(ch);
  loops_[source] = ch;
}

void SoundBank::stopLoop(std::uint64_t source) {
  auto it = loops_.find(source);
  if (it == loops_.end()) return;
  if (open_) Mix_HaltChannel(it->second);
  loops_.erase(it);
}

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
