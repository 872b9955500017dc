// The synthesised clips: every name the scenes use exists, sounds are neither
// empty nor clipped, and loops join without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "backend/png_writer.h"
#include "backend/synth.h"
#include "engine/art.h"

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

TEST(PngWriter, StoredBlocksHoldTheRowsAndChecksumsAreRight) {
  // 200 x 120 RGB is bigger than one stored block of 65535 bytes.
  const int w = 200, h = 120;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 7 + i / 600);
  const auto png = backend::encodePng(w, h, rgb);
  ASSERT_GT(png.size(), 8u + 25 + 12);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  // Walk the chunks, check each CRC, gather IDAT.
  auto be = [&](std::size_t at) {
    return (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) | (std::uint32_t{png[at + 2]} << 8) | png[at + 3];
  };
  auto crc = [](const std::uint8_t* d, std::size_t n) {
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < n; ++i) {
      c ^= d[i];
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
    }
    return c ^ 0xffffffffu;
  };
  std::vector<std::uint8_t> z;
  std::vector<std::string> types;
  for (std::size_t at = 8; at < png.size();) {
    const std::uint32_t len = be(at);
    types.emplace_back(png.begin() + at + 4, png.begin() + at + 8);
    EXPECT_EQ(be(at + 8 + len), crc(&png[at + 4], len + 4)) << types.back();
    if (types.back() == "IHDR") {
      EXPECT_EQ(be(at + 8), static_cast<std::uint32_t>(w));
      EXPECT_EQ(be(at + 12), static_cast<std::uint32_t>(h));
    }
    if (types.back() == "IDAT") z.insert(z.end(), png.begin() + at + 8, png.begin() + at + 8 + len);
    at += 12 + len;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  // Inflate the stored blocks and compare with the rows.
  std::vector<std::uint8_t> raw;
  std::size_t at = 2;
  for (bool last = false; !last;) {
    last = z[at] & 1;
    const std::size_t n = z[at + 1] | (z[at + 2] << 8);
    raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + n);
    at += 5 + n;
  }
  ASSERT_EQ(raw.size(), static_cast<std::size_t>(h) * (w * 3 + 1));
  for (int y = 0; y < h; ++y) {
    EXPECT_EQ(raw[y * (w * 3 + 1)], 0);
    EXPECT_TRUE(std::equal(rgb.begin() + y * w * 3, rgb.begin() + (y + 1) * w * 3, raw.begin() + y * (w * 3 + 1) + 1));
  }
}

}  // namespace
