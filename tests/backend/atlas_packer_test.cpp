// The atlas must never give two images overlapping places (one would draw
// the other's texels), must stay inside its texture, and must reuse what is
// given back: the labels that change every frame would fill it otherwise.
#include <gtest/gtest.h>

#include <vector>

#include "backend/atlas_packer.h"

namespace {

using backend::AtlasPacker;
using backend::AtlasSlot;

bool apart(const AtlasSlot& a, const AtlasSlot& b) {
  return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}

TEST(AtlasPacker, PlacesStayInsideAndApartUntilTheAtlasIsFull) {
  AtlasPacker p(256, 128);
  std::vector<AtlasSlot> placed;
  const int sizes[][2] = {{100, 30}, {60, 12}, {150, 30}, {255, 20}, {40, 40}, {90, 7}, {1, 1}};
  for (int round = 0, misses = 0; misses < 7; ++round) {  // until none of the sizes fits
    const auto& s = sizes[round % 7];
    auto slot = p.place(s[0], s[1]);
    if (!slot) {
      ++misses;
      continue;
    }
    misses = 0;
    EXPECT_EQ(slot->w, s[0]);
    EXPECT_EQ(slot->h, s[1]);
    EXPECT_GE(slot->x, 0);
    EXPECT_GE(slot->y, 0);
    EXPECT_LE(slot->x + slot->w, 256);
    EXPECT_LE(slot->y + slot->h, 128);
    for (const AtlasSlot& other : placed) EXPECT_TRUE(apart(*slot, other));
    placed.push_back(*slot);
    ASSERT_LT(round, 1000);
  }
  EXPECT_GE(placed.size(), 8u);
  // Too large for the texture, or nothing at all.
  EXPECT_FALSE(AtlasPacker(256, 128).place(256, 10));
  EXPECT_FALSE(AtlasPacker(256, 128).place(10, 129));
  EXPECT_FALSE(AtlasPacker(256, 128).place(0, 10));
}

TEST(AtlasPacker, WhatIsGivenBackIsUsedAgainSoALabelChangingEveryFrameNeverFillsIt) {
  AtlasPacker p(512, 64);
  const AtlasSlot kept = *p.place(200, 40);  // a label that stays
  for (int frame = 0; frame < 10000; ++frame) {
    const auto number = p.place(60 + frame % 3, 38);  // the meter's number, a little wider or narrower
    ASSERT_TRUE(number) << "full at frame " << frame;
    EXPECT_TRUE(apart(*number, kept));
    p.free(*number);
  }
  // Neighbours given back join into one place as wide as both.
  AtlasPacker q(256, 32);
  const AtlasSlot a = *q.place(100, 20), b = *q.place(100, 20), c = *q.place(50, 20);
  q.free(a);
  q.free(b);
  const auto wide = q.place(200, 20);
  ASSERT_TRUE(wide);
  EXPECT_TRUE(apart(*wide, c));
}

}  // namespace
