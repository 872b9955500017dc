// The UI's quads gathered into few draws must draw the same picture: what
// overlaps keeps its order, a panel's parts cover it exactly once, and the
// flat parts of a button carry the shading the shape shader would give.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "backend/ui_batch.h"

namespace {

using backend::UiBatch;
using backend::UiDraw;
using backend::UiShader;
using backend::UiVertex;

struct Part {
  UiShader shader;
  float x0, y0, x1, y1;
};

// Every quad of the frame (two triangles of six vertices) as its box.
std::vector<Part> parts(UiBatch& b) {
  std::vector<Part> out;
  const std::vector<UiDraw>& draws = b.finish();
  for (const UiDraw& d : draws)
    for (std::size_t i = d.first; i < d.first + d.count; i += 6) {
      const UiVertex& a = b.vertices()[i];      // top-left
      const UiVertex& z = b.vertices()[i + 5];  // bottom-right
      out.push_back({d.shader, a.x, a.y, z.x, z.y});
    }
  return out;
}

std::vector<UiShader> shaders(UiBatch& b) {
  std::vector<UiShader> out;
  for (const UiDraw& d : b.finish()) out.push_back(d.shader);
  return out;
}

TEST(UiBatch, QuadsJoinAnEarlierDrawOnlyWhenNothingBetweenOverlapsThem) {
  UiBatch b;
  b.clear(6);
  b.panel({0, 0, 100, 40}, {0, 0, 0, 0.5f}, 0, 0);    // flat
  b.image({10, 10, 30, 20}, 7, {1, 1, 1, 1}, 1e9f);   // over it
  b.panel({200, 0, 100, 40}, {1, 0, 0, 0.5f}, 0, 0);  // apart: joins the first draw
  b.image({210, 10, 30, 20}, 7, {1, 1, 1, 1}, 1e9f);  // same texture, joins the first image
  EXPECT_EQ(shaders(b), (std::vector<UiShader>{UiShader::Flat, UiShader::Image}));

  b.clear(6);
  b.panel({0, 0, 100, 40}, {0, 0, 0, 0.5f}, 0, 0);
  b.image({10, 10, 30, 20}, 7, {1, 1, 1, 1}, 1e9f);
  b.panel({20, 15, 50, 20}, {1, 0, 0, 1}, 0, 0);     // covers the label: drawn after it
  b.image({80, 10, 10, 10}, 8, {1, 1, 1, 1}, 1e9f);  // another texture: a draw of its own
  EXPECT_EQ(shaders(b), (std::vector<UiShader>{UiShader::Flat, UiShader::Image, UiShader::Flat, UiShader::Image}));

  b.clear(6);
  b.panel({0, 0, 100, 40}, {0, 0, 0, 0.5f}, 0, 0);
  b.image({0, 40, 30, 20}, 7, {1, 1, 1, 1}, 1e9f);  // only touches the panel's edge
  b.panel({0, 60, 100, 40}, {1, 0, 0, 0.5f}, 0, 0);
  EXPECT_EQ(shaders(b), (std::vector<UiShader>{UiShader::Flat, UiShader::Image}));
}

TEST(UiBatch, OpaqueFlatPartsAreDrawnUnblendedAndApartFromSeeThroughOnes) {
  UiBatch b;
  b.clear(6);
  b.panel({0, 0, 100, 40}, {0, 0, 0, 0.5f}, 0, 0);  // see-through
  b.panel({200, 0, 100, 40}, {1, 0, 0, 1}, 10, 0);  // opaque, with rounded corners
  b.panel({400, 0, 100, 40}, {0, 1, 0, 1}, 0, 0);   // opaque: joins the other opaque flat parts
  std::vector<std::pair<UiShader, bool>> draws;
  for (const UiDraw& d : b.finish()) draws.emplace_back(d.shader, d.opaque);
  // The corners' edges are soft: always blended.
  EXPECT_EQ(draws, (std::vector<std::pair<UiShader, bool>>{
                       {UiShader::Flat, false}, {UiShader::Flat, true}, {UiShader::Shape, false}}));
}

TEST(UiBatch, APanelsPartsCoverItOnceAndOnlyItsCornersUseTheShapeShader) {
  struct Case {
    engine::Rect r;
    float radius;
    int shapeParts;
  };
  for (const Case& c : {Case{{10, 20, 300, 80}, 0, 0}, Case{{10, 20, 300, 80}, 15, 4}, Case{{0, 0, 60, 61}, 30, 4},
                        Case{{5, 5, 65, 65}, 32.5f, 1},    // a circle: no flat part worth cutting
                        Case{{0, 0, 300, 159}, 90, 2},     // a pill of odd height: its two ends
                        Case{{4, 0, 61, 200}, 30.5f, 2},   // standing up: top and bottom
                        Case{{0.5f, 3, 40, 40}, 8, 1}}) {  // off the pixel grid: drawn whole
    UiBatch b;
    b.clear(6);
    b.panel(c.r, {0.2f, 0.4f, 0.6f, 0.8f}, c.radius, 1);
    const std::vector<Part> ps = parts(b);
    float area = 0;
    int shape = 0;
    for (std::size_t i = 0; i < ps.size(); ++i) {
      const Part& p = ps[i];
      EXPECT_GE(p.x0, c.r.x);
      EXPECT_GE(p.y0, c.r.y);
      EXPECT_LE(p.x1, c.r.x + c.r.w);
      EXPECT_LE(p.y1, c.r.y + c.r.h);
      area += (p.x1 - p.x0) * (p.y1 - p.y0);
      shape += p.shader == UiShader::Shape;
      for (std::size_t k = 0; k < i; ++k)
        EXPECT_FALSE(p.x0 < ps[k].x1 && ps[k].x0 < p.x1 && p.y0 < ps[k].y1 && ps[k].y0 < p.y1) << "parts overlap";
    }
    EXPECT_FLOAT_EQ(area, c.r.w * c.r.h) << c.r.w << "x" << c.r.h << " radius " << c.radius;
    EXPECT_EQ(shape, c.shapeParts) << c.r.w << "x" << c.r.h << " radius " << c.radius;
  }
}

// What each pixel (by its centre) is painted with, in order, from the last
// opaque paint on: what a picture shows of it.
using Paints = std::vector<std::vector<float>>;
Paints seen(const Paints& all) {
  Paints out;
  for (const std::vector<float>& px : all) {
    std::vector<float> shown;
    for (float c : px) {
      if (c >= 100) shown.clear();  // opaque
      shown.push_back(c);
    }
    out.push_back(shown);
  }
  return out;
}

TEST(UiBatch, WhatOpaquePanelsPaintOverIsLeftOutAndThePictureStaysTheSame) {
  constexpr int kW = 130, kH = 90;
  // Each quad's red channel names it (the button's shading spreads its own
  // round 150); 100 and over are opaque.
  struct Submitted {
    engine::Rect r;
    float id;
    float shade;
  };
  const std::vector<Submitted> scene = {
      {{0, 0, 120, 80}, 1, 0},      // see-through, one colour: cut round the cards
      {{25, 20, 10, 10}, 2, 0},     // wholly under the card: left out
      {{60, 40, 40, 30}, 150, 1},   // an opaque button, shaded: cut round the second card too
      {{20, 15, 50, 30}, 240, 0},   // the card
      {{30, 20, 20, 10}, 5, 0},     // on the card: stays
      {{70, 50, 50, 20}, 250, 0},   // a second card over the button
      {{0.5f, 70, 30, 10}, 7, 0}};  // off the pixel grid, under nothing
  UiBatch b;
  b.clear(6);
  Paints want(kW * kH);
  for (const Submitted& q : scene) {
    b.panel(q.r, {q.id / 255, 0, 0, q.id >= 100 ? 1.0f : 0.5f}, 0, q.shade);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (x + 0.5f > q.r.x && x + 0.5f < q.r.x + q.r.w && y + 0.5f > q.r.y && y + 0.5f < q.r.y + q.r.h)
          want[y * kW + x].push_back(q.id);
  }
  Paints got(kW * kH);
  float area = 0;
  for (const UiDraw& d : b.finish())
    for (std::size_t i = d.first; i < d.first + d.count; i += 6) {
      const UiVertex& a = b.vertices()[i];
      const UiVertex& z = b.vertices()[i + 5];
      area += (z.x - a.x) * (z.y - a.y);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          if (x + 0.5f > a.x && x + 0.5f < z.x && y + 0.5f > a.y && y + 0.5f < z.y)
            got[y * kW + x].push_back(a.r * 255 > 80 && a.r * 255 < 200 ? 150 : std::round(a.r * 255));
    }
  const Paints shown = seen(want), drawn = seen(got);
  for (int i = 0; i < kW * kH; ++i) ASSERT_EQ(drawn[i], shown[i]) << "pixel " << i % kW << "," << i / kW;
  // The pixels under the cards (of the background, the button and the panel) are not drawn.
  EXPECT_LE(area, 120 * 80 + 30 * 40 + 50 * 30 + 20 * 10 + 50 * 20 + 30 * 10 - 50 * 30 - 50 * 20 - 10 * 10 - 30 * 20);
}

TEST(UiBatch, ALabelOrShapePartlyUnderAnOpaqueCardIsCutRoundItAndKeepsWhatItsPixelsRead) {
  const engine::Rect card{40, 10, 30, 60};
  UiBatch b;
  b.clear(6);
  b.image({0.5f, 0, 100, 50}, 7, {1, 1, 1, 0.8f}, 1e9f, {0.25f, 0.5f, 0.5f, 0.25f});
  b.outline({0, 0, 100, 50}, {1, 1, 1, 1}, 10, 3);
  b.panel(card, {0.2f, 0.2f, 0.3f, 1}, 0, 0);
  // What each quad reads at a pixel centre: texture coordinates from its
  // corners, the shape's distance from its corner in pixels.
  auto wantU = [](UiShader s, float x) { return s == UiShader::Image ? 0.25f + 0.5f * (x - 0.5f) / 100 : x; };
  auto wantV = [](UiShader s, float y) { return s == UiShader::Image ? 0.5f + 0.25f * y / 50 : y; };
  float area[2] = {0, 0};
  for (const UiDraw& d : b.finish()) {
    if (d.shader == UiShader::Flat) continue;
    for (std::size_t i = d.first; i < d.first + d.count; i += 6) {
      const UiVertex& a = b.vertices()[i];
      const UiVertex& z = b.vertices()[i + 5];
      EXPECT_FALSE(a.x < card.x + card.w && card.x < z.x && a.y < card.y + card.h && card.y < z.y) << "under the card";
      area[d.shader == UiShader::Image] += (z.x - a.x) * (z.y - a.y);
      for (float y = std::floor(a.y) + 0.5f; y < z.y; y += 1)
        for (float x = std::floor(a.x) + 0.5f; x < z.x; x += 1) {
          const float s = (x - a.x) / (z.x - a.x), t = (y - a.y) / (z.y - a.y);
          ASSERT_NEAR(a.u + (z.u - a.u) * s, wantU(d.shader, x), 1e-5f) << x << "," << y;
          ASSERT_NEAR(a.v + (z.v - a.v) * t, wantV(d.shader, y), 1e-5f) << x << "," << y;
        }
      EXPECT_EQ(a.a, d.shader == UiShader::Image ? 0.8f : 1.0f);
    }
  }
  EXPECT_FLOAT_EQ(area[0], 100 * 50 - 30 * 40);
  EXPECT_FLOAT_EQ(area[1], 100 * 50 - 30 * 40);
}

TEST(UiBatch, UnderADimTheColoursThatTheShaderShowsAsGivenTakeTheDimThemselves) {
  const engine::Color see{0.6f, 0.4f, 0.2f, 0.7f};
  struct Case {
    const char* what;
    float radius, shade;
    bool image;
    engine::Color c;
    bool flatTakes, shapeTakes;  // for its flat parts and its corners
  } cases[] = {
      {"flat panel", 0, 0, false, see, true, false},
      {"rounded panel", 12, 0, false, see, true, true},
      {"button", 12, 1, false, see, true, false},  // its corners are shaded in the shader
      {"label", 0, 0, true, see, false, false},    // the texture's colours
      {"too bright, of one colour", 0, 0, false, {1.5f, 0.4f, 0.2f, 1}, true, false},
      {"shaded past full", 0, 1, false, {0.95f, 0.4f, 0.2f, 1}, false, false},  // its rows would clamp apart
  };
  const engine::Rect screen{0, 0, 400, 300};
  for (const Case& c : cases) {
    UiBatch b;
    b.clear(6, screen);
    if (c.image)
      b.image({10, 10, 100, 40}, 4, c.c, 1e9f);
    else
      b.panel({10, 10, 100, 60}, c.c, c.radius, c.shade);
    b.panel(screen, {0.1f, 0.2f, 0.3f, 0.5f}, 0, 0);  // the dim
    const backend::UiDim dim{0.5f, {0.05f, 0.1f, 0.15f}};
    b.panel({200, 10, 50, 50}, {0, 0, 1, 1}, 0, 0);  // over the dim: as it is
    const std::vector<UiDraw>& draws = b.finish();
    ASSERT_GE(draws.size(), 2u) << c.what;
    for (const UiDraw& d : draws) {
      const UiVertex& v = b.vertices()[d.first];
      if (v.x >= 200) {
        EXPECT_EQ(d.dim, backend::UiDim{}) << c.what;
        EXPECT_EQ(v.b, 1.0f) << c.what;
        continue;
      }
      const bool takes = d.shader == UiShader::Flat ? c.flatTakes : d.shader == UiShader::Shape && c.shapeTakes;
      EXPECT_EQ(d.dim == backend::UiDim{}, takes) << c.what << " " << static_cast<int>(d.shader);
      if (!takes || c.shade != 0) continue;
      EXPECT_NEAR(v.r, std::min(c.c.r, 1.0f) * dim.scale + dim.add[0], 1e-6f) << c.what;
      EXPECT_NEAR(v.g, c.c.g * dim.scale + dim.add[1], 1e-6f) << c.what;
      EXPECT_NEAR(v.b, c.c.b * dim.scale + dim.add[2], 1e-6f) << c.what;
      EXPECT_EQ(v.a, c.c.a) << c.what;
    }
  }
}

// The framebuffer's 8-bit colour after blending `quads` (flat, one colour
// each) in order over grey, by pixel centre.
std::vector<std::array<int, 3>> blended(const std::vector<std::pair<engine::Rect, engine::Color>>& quads, int w, int h,
                                        std::vector<int>* blends = nullptr) {
  std::vector<std::array<int, 3>> px(static_cast<std::size_t>(w * h), {128, 128, 128});
  if (blends) blends->assign(px.size(), 0);
  for (const auto& [r, c] : quads)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (!(x + 0.5f > r.x && x + 0.5f < r.x + r.w && y + 0.5f > r.y && y + 0.5f < r.y + r.h)) continue;
        const float rgb[3] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k)
          px[y * w + x][k] = static_cast<int>(std::lround(rgb[k] * 255 * c.a + px[y * w + x][k] * (1 - c.a)));
        if (blends) ++(*blends)[y * w + x];
      }
  return px;
}

TEST(UiBatch, ASeeThroughCardOnASeeThroughBandBlendsOnceAndLooksTheSame) {
  constexpr int kW = 220, kH = 120;
  const engine::Color band{0.2f, 0.3f, 0.45f, 0.7f};
  const std::vector<std::pair<engine::Rect, engine::Color>> scene = {
      {{0, 0, 220, 100}, band},
      {{10, 10, 60, 40}, {0.05f, 0.05f, 0.1f, 0.55f}},  // a card on the band
      {{20, 20, 20, 10}, {0.9f, 0.8f, 0.1f, 0.5f}},     // a pill on the card: on the card and the band
      {{100, 80, 60, 30}, {0.9f, 0.1f, 0.1f, 0.6f}},    // half off the band: blended over it as it is
      {{150, 10, 30, 30}, {0.1f, 0.9f, 0.1f, 0.4f}},    // drawn between the band and the next card, over it
      {{140, 20, 60, 40}, {0.5f, 0.5f, 0.5f, 0.5f}},
  };
  UiBatch b;
  b.clear(6);
  for (const auto& [r, c] : scene) b.panel(r, c, 0, 0);
  std::vector<std::pair<engine::Rect, engine::Color>> drawn;
  for (const UiDraw& d : b.finish()) {
    ASSERT_EQ(d.shader, UiShader::Flat);
    for (std::size_t i = d.first; i < d.first + d.count; i += 6) {
      const UiVertex& a = b.vertices()[i];
      const UiVertex& z = b.vertices()[i + 5];
      drawn.push_back({{a.x, a.y, z.x - a.x, z.y - a.y}, {a.r, a.g, a.b, a.a}});
    }
  }
  std::vector<int> before, after;
  const auto want = blended(scene, kW, kH, &before), got = blended(drawn, kW, kH, &after);
  int worst = 0;
  for (std::size_t i = 0; i < want.size(); ++i)
    for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(want[i][k] - got[i][k]));
  EXPECT_LE(worst, 1) << "one blend rounds once where two rounded twice";
  auto blendsAt = [&](const std::vector<int>& n, int x, int y) { return n[y * kW + x]; };
  EXPECT_EQ(blendsAt(after, 15, 15), 1) << "the card on the band";
  EXPECT_EQ(blendsAt(after, 25, 25), 1) << "the pill on both";
  EXPECT_EQ(blendsAt(after, 120, 90), 2) << "the card half off the band";
  EXPECT_EQ(blendsAt(after, 160, 30), 2) << "the square on the band is one blend, the card over it another";
  EXPECT_EQ(blendsAt(after, 190, 50), 2) << "a card over something else drawn on the band blends over the band";
  EXPECT_EQ(blendsAt(after, 5, 5), 1);
}

TEST(UiBatch, UnderARoundedSeeThroughCardsCornersTheBandIsStillDrawn) {
  UiBatch b;
  b.clear(6);
  b.panel({0, 0, 200, 100}, {0.2f, 0.3f, 0.45f, 0.7f}, 0, 0);
  b.panel({20, 20, 100, 60}, {0, 0, 0, 0.5f}, 12, 0);
  // Each pixel of the card's corners has the band under it, once.
  float bandArea = 0, cornerArea = 0;
  for (const Part& p : parts(b))
    if (p.shader == UiShader::Shape) cornerArea += (p.x1 - p.x0) * (p.y1 - p.y0);
  for (const UiDraw& d : b.draws())
    for (std::size_t i = d.first; i < d.first + d.count; i += 6)
      if (d.shader == UiShader::Flat && b.vertices()[i].a == 0.7f) {
        const UiVertex& a = b.vertices()[i];
        const UiVertex& z = b.vertices()[i + 5];
        bandArea += (z.x - a.x) * (z.y - a.y);
      }
  EXPECT_FLOAT_EQ(cornerArea, 4 * 12 * 12);
  EXPECT_FLOAT_EQ(bandArea, 200 * 100 - (100 * 60 - 4 * 12 * 12)) << "cut round the card's flat parts only";
}

TEST(UiBatch, AButtonsFlatPartsCarryItsShadingAndLip) {
  UiBatch b;
  const float lipPx = 6;
  b.clear(lipPx);
  const engine::Rect r{0, 0, 200, 100};
  const engine::Color c{0.5f, 0.5f, 0.5f, 1};
  b.panel(r, c, 20, 1);
  b.finish();
  // The shape shader's colour at a pixel centre y (from the panel's top).
  const float lip = std::clamp(r.h * 0.10f, 2.0f, lipPx);
  auto shaded = [&](float y) {
    const float k = 1 + 0.16f - 0.32f * y / r.h;
    return c.r * k * (y >= r.h - lip ? 0.78f : 1);
  };
  int checked = 0;
  const std::vector<UiVertex>& v = b.vertices();
  for (std::size_t i = 0; i < v.size(); i += 6) {
    if (v[i].w != 0) continue;  // a corner: the shape shader's own
    const UiVertex& top = v[i];
    const UiVertex& bottom = v[i + 5];
    for (float y = top.y + 0.5f; y < bottom.y; y += 1) {  // what the rasteriser interpolates
      const float t = (y - top.y) / (bottom.y - top.y);
      EXPECT_NEAR(top.r + (bottom.r - top.r) * t, shaded(y), 1e-5f) << "row " << y;
      ++checked;
    }
  }
  EXPECT_GT(checked, 90);
}

TEST(UiBatch, AClippedImageKeepsThePixelsWhoseCentresAreLeftOfTheClip) {
  for (auto [clip, kept] : {std::pair{25.5f, 26.0f}, {25.4f, 25.0f}, {0.4f, 0.0f}, {1e9f, 40.0f}}) {
    UiBatch b;
    b.clear(6);
    b.image({10, 10, 40, 20}, 3, {1, 1, 1, 1}, clip);
    const std::vector<Part> ps = parts(b);
    if (kept == 0) {
      EXPECT_TRUE(ps.empty());
      continue;
    }
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_FLOAT_EQ(ps[0].x1 - ps[0].x0, kept) << clip;
    EXPECT_FLOAT_EQ(b.vertices()[5].u, kept / 40) << "the texture is not squeezed";
  }
}

}  // namespace
