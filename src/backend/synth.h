#pragma once
// The game's sounds, made at start-up by a small synthesiser so that no
// audio file ships: mono float samples in -1..1 at the given rate. Loops
// (music, the countdown) come out exactly one period long and join without a
// click.
#include <string>
#include <vector>

namespace backend {

struct ClipRecipe {
  const char* name;  // engine/art.h clips
  bool loop;
  float volume;  // 0..1, how loud it sits in the mix
  std::vector<float> (*make)(int rate);
};

// Every clip the window can play.
const std::vector<ClipRecipe>& clipRecipes();

// 16-bit samples of a clip, peak-normalised to `volume`.
std::vector<short> toPcm16(const std::vector<float>& mono, float volume);

}  // namespace backend
