/*
 * Builds each clip by adding waveforms, noise and decay curves into a buffer of float samples.
 * clipRecipes() pairs each clip's name with its maker; a maker allocates its whole length with
 * silence(), then writes samples directly or mixes in notes and drums, which add to what is there.
 * Sums may go beyond 1 while mixing, because toPcm16() scales by the peak as the last step. The
 * noise generators are local and have fixed seeds, so a clip comes out the same each time it is
 * made at a given rate.
 */
#include "backend/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/art.h"

namespace backend {
namespace {

constexpr float kTau = 6.28318530718f;

// A linear congruential generator whose state wraps modulo 2^32. The top 24 bits are used, which a
// float holds exactly, so the result runs from -1 to just under 1.
struct Noise {
  std::uint32_t s;
  explicit Noise(std::uint32_t seed) : s(seed) {}
  float next() {  // -1..1
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / 8388608.0f - 1.0f;
  }
};

// A sine by table: the loops below run millions of times at start-up.
float sine(float phase) {
  // Filled on the first call only. The 1025th entry repeats the start of the cycle, so that
  // interpolating from entry 1023 still has a right-hand neighbour.
  static const auto table = [] {
    std::array<float, 1025> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::sin(kTau * static_cast<float>(i) / 1024.0f);
    return t;
  }();
  // Phase counts cycles, not radians: 2.25 keeps 0.25, giving x = 256, a quarter of the table,
  // where the sine peaks at 1.
  const float x = (phase - std::floor(phase)) * 1024.0f;
  const auto i = static_cast<std::size_t>(x);
  return table[i] + (table[i + 1] - table[i]) * (x - static_cast<float>(i));
}

// These waves repeat every whole cycle, like sine(). The triangle starts at its lowest point: -1
// at phase 0, 0 at 0.25, 1 at 0.5. A note's attack starts from zero gain, which hides that offset.
float tri(float phase) { return 4.0f * std::fabs(phase - std::floor(phase + 0.5f)) - 1.0f; }
float saw(float phase) { return 2.0f * (phase - std::floor(phase + 0.5f)); }
float square(float phase, float duty = 0.5f) { return phase - std::floor(phase) < duty ? 1.0f : -1.0f; }
// Equal temperament from A = 440 Hz at note 69; 12 more doubles it, so 81 gives 880 Hz.
float noteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

std::vector<float> silence(int rate, float seconds) {
  return std::vector<float>(static_cast<std::size_t>(static_cast<float>(rate) * seconds), 0.0f);
}

// Adds a note to `out` (wrapping round the end when `wrap`), shaped by an
// attack and an exponential decay.
template <class Wave>
void note(std::vector<float>& out, int rate, float start, float length, float hz, float gain, float attack, float decay,
          Wave wave, bool wrap = false) {
  const auto n = static_cast<std::size_t>(length * static_cast<float>(rate));
  const auto s0 = static_cast<std::size_t>(start * static_cast<float>(rate));
  const float dt = 1.0f / static_cast<float>(rate);
  // The added 1 keeps the divisor above zero even for an attack of 0.
  const auto attackN = static_cast<std::size_t>(attack * static_cast<float>(rate)) + 1;
  const auto fadeN = static_cast<std::size_t>(0.01f * static_cast<float>(rate)) + 1;  // a short fade at the very end
  // The decay per sample, multiplied up in the loop instead of calling exp() for each sample. It
  // starts only after the attack, from full level.
  const float fall = std::exp(-decay * dt);
  float phase = 0, env = 0, level = 1;
  for (std::size_t i = 0; i < n; ++i) {
    if (i < attackN) {
      env = static_cast<float>(i) / static_cast<float>(attackN);
    } else {
      level *= fall;
      env = level;
    }
    float e = env;
    // Brings the last 10 ms or so down to 1/fadeN, so that a note cut off while still ringing does
    // not click.
    if (n - i < fadeN) e *= static_cast<float>(n - i) / static_cast<float>(fadeN);
    std::size_t k = s0 + i;
    if (k >= out.size()) {
      if (!wrap) break;
      k %= out.size();
    }
    out[k] += gain * e * wave(phase);
    phase += hz * dt;
    // Dropping 1024 whole cycles keeps the float's fraction precise and is inaudible, also to
    // waves that multiply the phase by a whole number.
    if (phase > 1024) phase -= 1024;
  }
}

std::vector<float> makeSlap(int rate) {
  auto out = silence(rate, 0.25f);
  Noise rnd(7);
  float lp = 0, lp2 = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float x = rnd.next();
    // Two one-pole low-passes of the same noise; the faster one minus the slower one leaves a
    // middle band.
    lp += 0.35f * (x - lp);
    lp2 += 0.08f * (x - lp2);
    const float crack = (lp - lp2) * std::exp(-t * 45.0f) * 1.6f;  // the smack of skin
    const float hiss = x * std::exp(-t * 160.0f) * 0.8f;           // the first instant
    // The pitch is the derivative of this phase, 160 - 360t Hz: it falls from 160 Hz to 70 Hz at
    // the clip's end, 0.25 s.
    const float thump = std::sin(kTau * (160.0f * t - 180.0f * t * t)) * std::exp(-t * 28.0f) * 0.7f;
    out[i] = crack + hiss + thump;
  }
  return out;
}

std::vector<float> makeCry(int rate) {
  auto out = silence(rate, 0.6f);
  const float dt = 1.0f / static_cast<float>(rate);
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) * dt;
    // Falls from 520 to 260 Hz over the clip, with a vibrato of 14 Hz either way. As the pitch
    // changes, the phase has to be summed sample by sample below rather than computed as f0 * t.
    const float f0 = 520.0f - 260.0f * t / 0.6f + 14.0f * std::sin(kTau * 6.5f * t);
    float v = 0;
    // A few harmonics weighted by two vowel formants: an "ow".
    for (int k = 1; k <= 7; ++k) {
      const float f = f0 * static_cast<float>(k);
      // The formants stay at 650 and 1100 Hz while the harmonics slide down through them, so the
      // timbre changes with the pitch. The 0.04 keeps harmonics far from both faintly audible.
      const float g = std::exp(-std::pow((f - 650.0f) / 320.0f, 2.0f)) +
                      0.55f * std::exp(-std::pow((f - 1100.0f) / 300.0f, 2.0f)) + 0.04f;
      v += g * sine(phase * static_cast<float>(k)) / static_cast<float>(k);
    }
    phase += f0 * dt;
    if (phase > 1024) phase -= 1024;
    const float env = std::min(1.0f, t / 0.03f) * std::exp(-t * 3.0f) * std::min(1.0f, (0.6f - t) / 0.08f);
    out[i] = v * env;
  }
  return out;
}

// A boxing bell, struck three times.
std::vector<float> makeIntro(int rate) {
  auto out = silence(rate, 1.7f);
  // Frequency ratio and strength of each partial. The ratios are not whole numbers, which makes it
  // sound like metal, and the decay of 3 + ratio lets high partials die first. Each strike rings
  // to the clip's end, over the later ones.
  const float partials[4][2] = {{1.0f, 1.0f}, {2.76f, 0.5f}, {5.40f, 0.25f}, {8.93f, 0.12f}};
  for (int strike = 0; strike < 3; ++strike)
    for (const auto& p : partials)
      note(out, rate, 0.26f * static_cast<float>(strike), 1.7f - 0.26f * static_cast<float>(strike), 560.0f * p[0],
           p[1] * 0.5f, 0.002f, 3.0f + p[0], [](float ph) { return sine(ph); });
  return out;
}

std::vector<float> makeCheering(int rate) {
  const float len = 2.8f;
  auto out = silence(rate, len);
  Noise rnd(11);
  float lp = 0, band = 0, slow = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float x = rnd.next();
    lp += 0.18f * (x - lp);
    band += 0.04f * (lp - band);
    // Noise smoothed so heavily that it only drifts, making the swell less regular than its two
    // sines alone.
    slow += 0.0004f * (rnd.next() - slow);
    const float swell = 0.7f + 0.3f * std::sin(kTau * 1.7f * t) * std::sin(kTau * 0.6f * t + 1.0f) + slow * 8.0f;
    const float env = std::min(1.0f, t / 0.25f) * std::min(1.0f, (len - t) / 0.9f);
    out[i] = (lp - band) * 1.4f * swell * env;
  }
  // Claps and a few whistles over the roar.
  Noise at(23);
  // One generator gives both the start times and the claps' own noise, so changing a clap's length
  // or the sample rate also moves the claps after it. Starts lie between 0 and 2.5 s, which leaves
  // room for each clap before the end.
  for (int c = 0; c < 46; ++c) {
    const float start = (at.next() * 0.5f + 0.5f) * (len - 0.3f);
    note(out, rate, start, 0.04f, 1.0f, 0.35f, 0.001f, 90.0f, [&at](float) { return at.next(); });
  }
  for (int w = 0; w < 3; ++w) {
    const float start = 0.3f + 0.7f * static_cast<float>(w);
    const float hz = 1800.0f + 300.0f * static_cast<float>(w);
    note(out, rate, start, 0.45f, hz, 0.12f, 0.05f, 3.0f, [](float ph) { return sine(ph); });
  }
  return out;
}

std::vector<float> makeClick(int rate) {
  auto out = silence(rate, 0.06f);
  note(out, rate, 0, 0.06f, 1800.0f, 0.9f, 0.0005f, 80.0f, [](float ph) { return sine(ph); });
  note(out, rate, 0, 0.06f, 3600.0f, 0.3f, 0.0005f, 140.0f, [](float ph) { return sine(ph); });
  return out;
}

std::vector<float> makeCountdown(int rate) {
  auto out = silence(rate, 1.0f);  // one beep a second, looped
  // The beep is over after 0.14 s, so the loop's joint falls in silence.
  note(out, rate, 0, 0.14f, 880.0f, 0.8f, 0.004f, 12.0f, [](float ph) { return sine(ph) + 0.25f * sine(3 * ph); });
  return out;
}

std::vector<float> makeLevelComplete(int rate) {
  auto out = silence(rate, 1.4f);
  const int melody[4] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const float start = 0.12f * static_cast<float>(i);
    // The first three notes last 0.2 s but start 0.12 s apart, so they overlap; the last rings to
    // the end. The two lower notes after the loop enter with it, at 3 * 0.12 = 0.36 s.
    const float len = i == 3 ? 1.4f - start : 0.2f;
    note(out, rate, start, len, noteHz(melody[i]), 0.5f, 0.005f, i == 3 ? 2.5f : 8.0f,
         [](float ph) { return square(ph) * 0.6f + tri(ph) * 0.4f; });
  }
  note(out, rate, 0.36f, 1.0f, noteHz(64), 0.25f, 0.01f, 2.5f, [](float ph) { return tri(ph); });
  note(out, rate, 0.36f, 1.0f, noteHz(67), 0.25f, 0.01f, 2.5f, [](float ph) { return tri(ph); });
  return out;
}

std::vector<float> makeLevelFailed(int rate) {
  auto out = silence(rate, 1.5f);
  const int melody[4] = {67, 66, 65, 64};
  for (int i = 0; i < 4; ++i) {
    const float start = 0.28f * static_cast<float>(i);
    const float len = i == 3 ? 1.5f - start : 0.27f;
    const float hz = noteHz(melody[i]);
    if (i < 3) {
      note(out, rate, start, len, hz, 0.6f, 0.01f, 4.0f, [](float ph) { return tri(ph) * 0.7f + saw(ph) * 0.3f; });
    } else {  // the last one wobbles as it fades
      // Written out because note() holds one frequency throughout. The phase needs no wrapping
      // here: 0.66 s at about 330 Hz is some 218 cycles.
      const float dt = 1.0f / static_cast<float>(rate);
      float phase = 0;
      const auto s0 = static_cast<std::size_t>(start * static_cast<float>(rate));
      for (std::size_t k = s0; k < out.size(); ++k) {
        const float t = static_cast<float>(k - s0) * dt;
        const float f = hz * (1.0f + 0.012f * std::sin(kTau * 5.0f * t));
        phase += f * dt;
        const float env = std::min(1.0f, t / 0.01f) * std::exp(-t * 1.8f) * std::min(1.0f, (len - t) / 0.05f);
        out[k] += 0.6f * env * (tri(phase) * 0.7f + saw(phase) * 0.3f);
      }
    }
  }
  return out;
}

// Drums shared by the loops.
void kick(std::vector<float>& out, int rate, float at, float gain) {
  const auto s0 = static_cast<std::size_t>(at * static_cast<float>(rate));
  for (std::size_t i = 0; i < static_cast<std::size_t>(0.18f * static_cast<float>(rate)) && s0 + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The phase's derivative is 55 + 60 * exp(-30t) Hz: the pitch drops quickly from 115 Hz
    // towards 55.
    out[s0 + i] +=
        gain * std::sin(kTau * (55.0f * t + 60.0f * (1 - std::exp(-t * 30.0f)) / 30.0f)) * std::exp(-t * 18.0f);
  }
}

void hit(std::vector<float>& out, int rate, float at, float len, float gain, float decay, float tone, Noise& rnd) {
  float lp = 0;
  const auto s0 = static_cast<std::size_t>(at * static_cast<float>(rate));
  for (std::size_t i = 0; i < static_cast<std::size_t>(len * static_cast<float>(rate)) && s0 + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float x = rnd.next();
    // Subtracting the low-pass leaves the high part. A larger `tone` follows the noise more
    // closely and leaves a thinner, brighter sound: 0.7 for the short ticks, 0.25 for the fuller
    // backbeat.
    lp += tone * (x - lp);
    out[s0 + i] += gain * (x - lp) * std::exp(-t * decay);
  }
}

// An upbeat loop for the duel: four bars of C, A minor, F, G at 120 beats a minute.
std::vector<float> makeMusic(int rate) {
  const float beat = 0.5f;
  // Sixteen beats of 0.5 s, 8 s in all. Nothing here wraps round the end, so each part must finish
  // inside its bar: the last bass note starts at 1.75 s of the 2 s bar and lasts 0.24 s.
  auto out = silence(rate, 16 * beat);
  const int roots[4] = {48, 45, 41, 43};
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  Noise rnd(5);
  for (int bar = 0; bar < 4; ++bar) {
    const float b0 = static_cast<float>(bar) * 4 * beat;
    for (int e = 0; e < 8; ++e) {  // bass in eighths, octave jumps
      const int n = roots[bar] - 12 + (e % 2 == 1 ? 12 : 0);
      note(out, rate, b0 + static_cast<float>(e) * beat * 0.5f, beat * 0.48f, noteHz(n), 0.45f, 0.004f, 5.0f,
           [](float ph) { return tri(ph); });
    }
    for (int s = 0; s < 4; ++s)  // off-beat chord stabs
      for (int v = 0; v < 3; ++v)
        note(out, rate, b0 + (static_cast<float>(s) + 0.5f) * beat, beat * 0.35f, noteHz(chords[bar][v]), 0.09f, 0.004f,
             9.0f, [](float ph) { return square(ph, 0.3f); });
    for (int a = 0; a < 16; ++a) {  // a quiet arpeggio in sixteenths
      // Three chord notes over sixteen steps, so the figure shifts against the beat and starts
      // afresh with each bar.
      const int n = chords[bar][a % 3] + 12;
      note(out, rate, b0 + static_cast<float>(a) * beat * 0.25f, beat * 0.22f, noteHz(n), 0.07f, 0.002f, 14.0f,
           [](float ph) { return tri(ph); });
    }
    for (int k = 0; k < 4; ++k) {
      const float t = b0 + static_cast<float>(k) * beat;
      if (k % 2 == 0)
        kick(out, rate, t, 0.9f);
      else
        hit(out, rate, t, 0.15f, 0.45f, 22.0f, 0.25f, rnd);
      hit(out, rate, t + beat * 0.5f, 0.04f, 0.18f, 90.0f, 0.7f, rnd);
      hit(out, rate, t, 0.04f, 0.12f, 90.0f, 0.7f, rnd);
    }
  }
  return out;
}

// A calmer loop for the menus: soft chords and a plucked line at 96 beats a minute.
std::vector<float> makeMenuMusic(int rate) {
  const float beat = 60.0f / 96.0f;
  // A beat is 0.625 s, a bar 2.5 s and the loop 10 s. The last bar's pad starts at 7.5 s and lasts
  // 3.1 s, so its final 0.6 s is added to the loop's beginning; without `wrap` it would be cut off
  // at the joint.
  auto out = silence(rate, 16 * beat);
  const int chords[4][4] = {{53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 60}, {48, 52, 55, 59}};
  for (int bar = 0; bar < 4; ++bar) {
    const float b0 = static_cast<float>(bar) * 4 * beat;
    for (int v = 0; v < 4; ++v)  // pads ring on into the next bar, round the loop's end too
      note(
          out, rate, b0, 4 * beat + 0.6f, noteHz(chords[bar][v]), 0.10f, 0.35f, 0.6f,
          [](float ph) { return tri(ph) * 0.8f + sine(ph * 2.0f) * 0.2f; }, true);
    note(
        out, rate, b0, 4 * beat, noteHz(chords[bar][0] - 12), 0.28f, 0.02f, 0.9f, [](float ph) { return tri(ph); },
        true);
    // Indexes into the bar's chord, played an octave higher. Each pluck outlasts its half-beat
    // step, so the last one also runs round the loop's end.
    const int pattern[8] = {0, 2, 1, 3, 2, 1, 3, 2};
    for (int e = 0; e < 8; ++e)
      note(
          out, rate, b0 + static_cast<float>(e) * beat * 0.5f, beat * 0.9f, noteHz(chords[bar][pattern[e]] + 12), 0.12f,
          0.003f, 6.0f, [](float ph) { return tri(ph); }, true);
  }
  return out;
}

}  // namespace

const std::vector<ClipRecipe>& clipRecipes() {
  namespace c = engine::clips;
  // Built on the first call and kept until the program ends, so pointers to its entries stay
  // valid. The flag must agree with the maker: only clips composed to join end to end are marked
  // as loops.
  static const std::vector<ClipRecipe> recipes = {
      {c::Slap, false, 0.95f, makeSlap},
      {c::Cry, false, 0.7f, makeCry},
      {c::Intro, false, 0.7f, makeIntro},
      {c::Cheering, false, 0.7f, makeCheering},
      {c::Click, false, 0.6f, makeClick},
      {c::Countdown, true, 0.6f, makeCountdown},
      {c::LevelComplete, false, 0.7f, makeLevelComplete},
      {c::LevelFailed, false, 0.7f, makeLevelFailed},
      {c::Music, true, 0.45f, makeMusic},
      {c::MenuMusic, true, 0.45f, makeMenuMusic},
  };
  return recipes;
}

std::vector<short> toPcm16(const std::vector<float>& mono, float volume) {
  float peak = 0;
  for (float v : mono) peak = std::max(peak, std::fabs(v));
  // With a peak of 1.6 and a volume of 0.8, k is 0.5 and the loudest sample lands at 0.8 of full
  // scale. A silent clip gets 0 rather than a division by zero.
  const float k = peak > 0 ? volume / peak : 0;
  std::vector<short> out(mono.size());
  for (std::size_t i = 0; i < mono.size(); ++i)
    out[i] = static_cast<short>(std::lround(std::clamp(mono[i] * k, -1.0f, 1.0f) * 32767.0f));
  return out;
}

}  // namespace backend
