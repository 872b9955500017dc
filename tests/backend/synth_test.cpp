// The synthesised clips: every name the scenes use exists, sounds are neither
// empty nor clipped, and loops join without a click. Screenshots come back
// from their PNG files as drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "backend/png_writer.h"
#include "backend/synth.h"
#include "engine/art.h"

// An independent reader for the screenshots, for this test only.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace {

TEST(Synth, EveryClipNameIsMadeAndSoundsRight) {
  namespace c = engine::clips;
  std::set<std::string> made;
  for (const auto& r : backend::clipRecipes()) {
    made.insert(r.name);
    const auto mono = r.make(22050);
    ASSERT_GT(mono.size(), 1000u) << r.name;
    const auto pcm = backend::toPcm16(mono, r.volume);
    ASSERT_EQ(pcm.size(), mono.size());
    int peak = 0;
    double energy = 0;
    for (short s : pcm) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      energy += static_cast<double>(s) * s;
    }
    EXPECT_NEAR(peak, r.volume * 32767, 2) << r.name << " is peak-normalised";
    EXPECT_GT(std::sqrt(energy / pcm.size()), 600) << r.name << " is audible";
    if (r.loop) {
      // The last sample leads into the first without a jump.
      EXPECT_LT(std::abs(pcm.back() - pcm[0]), 2500) << r.name;
    } else {
      EXPECT_LT(std::abs(static_cast<int>(pcm.back())), 400) << r.name << " fades out";
    }
  }
  for (const char* name : {c::Slap, c::Cry, c::Intro, c::Cheering, c::Click, c::Countdown, c::LevelComplete,
                           c::LevelFailed, c::Music, c::MenuMusic})
    EXPECT_TRUE(made.count(name)) << name;
}

TEST(PngWriter, TheFileDecodesToThePictureAndIsCompressed) {
  // Odd sizes, so that rows are not a multiple of any block; a smooth
  // gradient with a pattern in it, like a frame of the game.
  const int w = 203, h = 121;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(y * 2);
      p[2] = static_cast<std::uint8_t>((x / 10 + y / 10) % 2 ? 200 : 30);
    }
  const auto png = backend::encodePng(w, h, rgb);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  EXPECT_LT(png.size(), rgb.size() / 4) << "the image data is deflated, not stored";

  int dw = 0, dh = 0, channels = 0;
  std::uint8_t* decoded = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &dw, &dh, &channels, 3);
  ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
  EXPECT_EQ(dw, w);
  EXPECT_EQ(dh, h);
  EXPECT_EQ(channels, 3);
  EXPECT_TRUE(std::equal(rgb.begin(), rgb.end(), decoded)) << "every pixel comes back as it was";
  stbi_image_free(decoded);

  EXPECT_TRUE(backend::encodePng(w, h + 1, rgb).empty()) << "a size that does not match the data";
  EXPECT_TRUE(backend::encodePng(0, 0, {}).empty());
  EXPECT_FALSE(backend::writePng("/nonexistent-folder/shot.png", w, h, rgb));
}

}  // namespace
