/*
 * Draws the named pictures on the CPU, pixel by pixel. drawPicture turns a pixel's centre into a
 * point of a unit square, and paint stacks shapes on it from back to front. A shape is a signed
 * distance, which Pixel::layer turns into soft-edged coverage. Distances combine simply: min joins
 * two shapes, max keeps their overlap, and subtracting a constant makes a shape fatter and rounds
 * its corners.
 */
#include "backend/pictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/art.h"

namespace backend {

// On an unknown name out is left untouched.
bool pictureFor(const std::string& sprite, Picture& out) {
  namespace s = engine::sprites;
  static const std::pair<const char*, Picture> kNames[] = {
      {s::Coin, Picture::Coin},
      {s::Video, Picture::Video},
      {s::PortraitPlayer, Picture::PortraitPlayer},
      {s::PortraitEnemy, Picture::PortraitEnemy},
      {s::Heart, Picture::Heart},
      {s::Bolt, Picture::Bolt},
      {s::Star, Picture::Star},
      {s::Lock, Picture::Lock},
      {s::Play, Picture::Play},
      {s::Back, Picture::Back},
      {s::Check, Picture::Check},
      {s::Close, Picture::Close},
      {s::Hand, Picture::Hand},
      {s::Circle, Picture::Circle},
      {s::Trophy, Picture::Trophy},
  };
  for (const auto& [name, pic] : kNames)
    if (sprite == name) {
      out = pic;
      return true;
    }
  return false;
}

bool isPortrait(Picture p) { return p == Picture::PortraitPlayer || p == Picture::PortraitEnemy; }

namespace {

struct V2 {
  float x, y;
  V2 operator+(V2 o) const { return {x + o.x, y + o.y}; }
  V2 operator-(V2 o) const { return {x - o.x, y - o.y}; }
  V2 operator*(float s) const { return {x * s, y * s}; }
};
struct C3 {
  float r, g, b;
  C3 operator*(float s) const { return {r * s, g * s, b * s}; }
};

float dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
float len(V2 a) { return std::sqrt(dot(a, a)); }
float sgn(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

// Distances to shapes, negative inside; the picture's square is -0.5..0.5 with y up.
float circle(V2 p, float r) { return len(p) - r; }
// b is half the size. Outside, the first term measures to the nearest edge or corner; inside, the
// second gives the negative depth. For b = (0.3, 0.2), the point (0.6, 0.6) gives 0.5 and the
// centre gives -0.2.
float box(V2 p, V2 b) {
  const V2 d{std::fabs(p.x) - b.x, std::fabs(p.y) - b.y};
  return len({std::max(d.x, 0.0f), std::max(d.y, 0.0f)}) + std::min(std::max(d.x, d.y), 0.0f);
}
// Shrinks the box by r and grows it back, so b stays the outer half size. r must not exceed the
// smaller half.
float rbox(V2 p, V2 b, float r) { return box(p, {b.x - r, b.y - r}) - r; }
float segment(V2 p, V2 a, V2 b, float r) {
  const V2 pa = p - a, ba = b - a;
  // h is how far along the line the nearest point lies, held to 0..1, which gives round ends. The
  // ends must differ, or this divides by zero.
  const float h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
  return len(pa - ba * h) - r;
}
float triangle(V2 p, V2 p0, V2 p1, V2 p2) {
  const V2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
  const V2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
  const V2 pq0 = v0 - e0 * std::clamp(dot(v0, e0) / dot(e0, e0), 0.0f, 1.0f);
  const V2 pq1 = v1 - e1 * std::clamp(dot(v1, e1) / dot(e1, e1), 0.0f, 1.0f);
  const V2 pq2 = v2 - e2 * std::clamp(dot(v2, e2) / dot(e2, e2), 0.0f, 1.0f);
  // The sign of the turn from edge to edge, so the corners may be given in either order.
  const float s = sgn(e0.x * e2.y - e0.y * e2.x);
  const float d = std::min({dot(pq0, pq0), dot(pq1, pq1), dot(pq2, pq2)});
  // Positive only when the point is on the inner side of all three edges; the return line flips it
  // to make the inside negative.
  const float inside =
      std::min({s * (v0.x * e0.y - v0.y * e0.x), s * (v1.x * e1.y - v1.y * e1.x), s * (v2.x * e2.y - v2.y * e2.x)});
  return -std::sqrt(d) * sgn(inside);
}
// Mirrors fold the plane until a single edge of the star is left to measure. r is the radius of
// the points and r * rf that of the notches: 0.48 and 0.45 put the notches at 0.216.
float star5(V2 p, float r, float rf) {
  const V2 k1{0.809016994375f, -0.587785252292f};
  const V2 k2{-k1.x, k1.y};
  p.x = std::fabs(p.x);
  p = p - k1 * (2.0f * std::max(dot(k1, p), 0.0f));
  p = p - k2 * (2.0f * std::max(dot(k2, p), 0.0f));
  p.x = std::fabs(p.x);
  // Moves the origin to the upper tip, where that edge starts.
  p.y -= r;
  const V2 ba = V2{-k1.y, k1.x} * rf - V2{0, 1};
  const float h = std::clamp(dot(p, ba) / dot(ba, ba), 0.0f, r);
  return len(p - ba * h) * sgn(p.y * ba.x - p.x * ba.y);
}
// Works in its own units, with the lower tip at (0, 0) and the notch at (0, 1). Mirrored in x, it
// is a circle for the lobe above the line x + y = 1, and below that the nearer of the notch and
// the slanted side.
float heart(V2 p) {
  p.x = std::fabs(p.x);
  if (p.y + p.x > 1.0f) return len(p - V2{0.25f, 0.75f}) - std::sqrt(2.0f) / 4.0f;
  const V2 a = p - V2{0, 1};
  const V2 b = p - V2{1, 1} * (0.5f * std::max(p.x + p.y, 0.0f));
  return std::sqrt(std::min(dot(a, a), dot(b, b))) * sgn(p.x - p.y);
}

// Paints shapes one over the other into one pixel, premultiplied.
struct Pixel {
  float aa;  // one pixel in picture units
  float r = 0, g = 0, b = 0, a = 0;
  // Coverage falls from 1 to 0 over one pixel across the edge and is 0.5 right on it. At size 100
  // a pixel is 0.01 wide, so d = 0.002 gives 0.5 - 0.2 = 0.3. The colour is then blended over what
  // is there.
  void layer(float d, C3 c, float alpha = 1) {
    const float k = std::clamp(0.5f - d / aa, 0.0f, 1.0f) * alpha;
    r = c.r * k + r * (1 - k);
    g = c.g * k + g * (1 - k);
    b = c.b * k + b * (1 - k);
    a = k + a * (1 - k);
  }
};

C3 mix(C3 a, C3 b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void portrait(Pixel& px, V2 q, bool enemy, C3 shirt) {
  const float clip = circle(q, 0.47f);
  px.layer(clip, enemy ? C3{1.0f, 0.86f, 0.80f} : C3{0.80f, 0.90f, 1.0f});
  const C3 skin{0.96f, 0.78f, 0.62f};
  // The shoulders reach down to y = -0.70, so max with clip cuts them to the round background.
  px.layer(std::max(rbox(q - V2{0, -0.45f}, {0.36f, 0.25f}, 0.2f), clip), shirt);
  px.layer(std::max(box(q - V2{0, -0.15f}, {0.07f, 0.08f}), clip), skin * 0.88f);
  px.layer(circle(q - V2{0, 0.06f}, 0.2f), skin);
  const C3 ink{0.18f, 0.12f, 0.10f};
  if (enemy) {
    // The enemy gets brows that fall towards the nose and a straight mouth.
    px.layer(segment(q, {-0.14f, 0.15f}, {-0.04f, 0.11f}, 0.02f), ink);
    px.layer(segment(q, {0.14f, 0.15f}, {0.04f, 0.11f}, 0.02f), ink);
    px.layer(segment(q, {-0.06f, -0.06f}, {0.06f, -0.06f}, 0.014f), ink);
  } else {
    // Hair: a disc a little larger and higher than the head, kept only above y = 0.13.
    px.layer(std::max(circle(q - V2{0, 0.085f}, 0.215f), 0.13f - q.y), {0.36f, 0.22f, 0.12f});
    // A smile: a thin ring of radius 0.08, kept only below y = -0.03.
    px.layer(std::max(std::fabs(circle(q, 0.08f)) - 0.013f, q.y + 0.03f), ink);
  }
  px.layer(circle(q - V2{-0.075f, 0.05f}, 0.024f), ink);
  px.layer(circle(q - V2{0.075f, 0.05f}, 0.024f), ink);
  // Drawn last, so that the rim covers the cut edges of the shirt.
  px.layer(std::fabs(clip + 0.012f) - 0.014f, shirt * 0.7f);
}

void paint(Pixel& px, Picture kind, V2 q, C3 accent) {
  const C3 white{1, 1, 1};
  switch (kind) {
    case Picture::Coin:
      px.layer(circle(q, 0.47f), {0.78f, 0.50f, 0.08f});
      px.layer(circle(q, 0.40f), {1.0f, 0.78f, 0.18f});
      // The absolute value of a circle's distance, less a half width, is a ring, here from 0.302
      // to 0.338.
      px.layer(std::fabs(circle(q, 0.32f)) - 0.018f, {0.88f, 0.60f, 0.10f});
      px.layer(star5(q - V2{0, -0.01f}, 0.2f, 0.45f), {0.92f, 0.64f, 0.12f});
      px.layer(circle(q - V2{-0.17f, 0.17f}, 0.07f), {1.0f, 0.97f, 0.8f}, 0.7f);
      break;
    case Picture::Video:
      // The mix runs from the first colour at the bottom to the second at the top.
      px.layer(rbox(q, {0.47f, 0.35f}, 0.1f), mix({0.32f, 0.12f, 0.66f}, {0.62f, 0.36f, 0.96f}, q.y + 0.5f));
      px.layer(rbox(q, {0.40f, 0.28f}, 0.07f), mix({0.20f, 0.08f, 0.45f}, {0.40f, 0.20f, 0.70f}, q.y + 0.5f));
      px.layer(triangle(q, {-0.10f, 0.16f}, {-0.10f, -0.16f}, {0.17f, 0}) - 0.02f, white);
      break;
    case Picture::PortraitPlayer:
    case Picture::PortraitEnemy: portrait(px, q, kind == Picture::PortraitEnemy, accent); break;
    case Picture::Heart: {
      // Scaled to 0.8 with the lower tip at y = -0.42. The result is multiplied by 0.8 again to be
      // a distance in picture units, or the soft edge would have the wrong width.
      const float d = heart((q + V2{0, 0.42f}) * (1 / 0.8f)) * 0.8f;
      px.layer(d, {0.70f, 0.08f, 0.14f});
      // Adding to the distance shrinks the shape, which leaves the darker layer below as a rim
      // 0.035 wide.
      px.layer(d + 0.035f, {0.94f, 0.20f, 0.26f});
      px.layer(circle(q - V2{-0.17f, 0.17f}, 0.07f), {1.0f, 0.75f, 0.78f}, 0.8f);
      break;
    }
    case Picture::Bolt: {
      // The second triangle is the first turned by half a turn about the centre.
      const float d = std::min(triangle(q, {0.14f, 0.48f}, {-0.26f, -0.06f}, {0.06f, -0.06f}),
                               triangle(q, {-0.06f, 0.06f}, {0.26f, 0.06f}, {-0.14f, -0.48f}));
      // The outline is the same shape made fatter and painted first.
      px.layer(d - 0.035f, {0.85f, 0.40f, 0.02f});
      px.layer(d, {1.0f, 0.84f, 0.12f});
      break;
    }
    case Picture::Star: {
      const float d = star5(q - V2{0, -0.03f}, 0.48f, 0.45f);
      px.layer(d, {0.90f, 0.52f, 0.04f});
      px.layer(d + 0.045f, {1.0f, 0.84f, 0.20f});
      break;
    }
    case Picture::Lock: {
      // The upper half of a ring joined to two straight legs. The body, painted later, hides the
      // lower ends of the legs.
      const float shackle = std::min(std::max(std::fabs(circle(q - V2{0, 0.12f}, 0.17f)) - 0.05f, 0.12f - q.y),
                                     std::min(segment(q, {-0.17f, 0.12f}, {-0.17f, -0.02f}, 0.05f),
                                              segment(q, {0.17f, 0.12f}, {0.17f, -0.02f}, 0.05f)));
      px.layer(shackle, {0.60f, 0.63f, 0.70f});
      px.layer(rbox(q - V2{0, -0.17f}, {0.31f, 0.25f}, 0.07f), {0.80f, 0.55f, 0.10f});
      px.layer(rbox(q - V2{0, -0.17f}, {0.27f, 0.21f}, 0.05f), {1.0f, 0.76f, 0.22f});
      px.layer(std::min(circle(q - V2{0, -0.12f}, 0.055f), box(q - V2{0, -0.22f}, {0.025f, 0.08f})),
               {0.35f, 0.22f, 0.05f});
      break;
    }
    case Picture::Play: px.layer(triangle(q, {-0.26f, 0.36f}, {-0.26f, -0.36f}, {0.36f, 0}) - 0.04f, white); break;
    case Picture::Back:
      px.layer(std::min({segment(q, {-0.28f, 0}, {0.32f, 0}, 0.07f), segment(q, {-0.30f, 0}, {-0.02f, 0.28f}, 0.07f),
                         segment(q, {-0.30f, 0}, {-0.02f, -0.28f}, 0.07f)}),
               white);
      break;
    case Picture::Check:
      px.layer(std::min(segment(q, {-0.30f, 0.02f}, {-0.08f, -0.22f}, 0.08f),
                        segment(q, {-0.08f, -0.22f}, {0.32f, 0.26f}, 0.08f)),
               white);
      break;
    case Picture::Close:
      px.layer(std::min(segment(q, {-0.27f, -0.27f}, {0.27f, 0.27f}, 0.08f),
                        segment(q, {-0.27f, 0.27f}, {0.27f, -0.27f}, 0.08f)),
               white);
      break;
    case Picture::Hand: {
      // Palm, fingers and thumb are joined into one distance before painting, so the outline runs
      // round the whole hand and not between its parts.
      float d = rbox(q - V2{0.03f, -0.15f}, {0.21f, 0.23f}, 0.11f);
      d = std::min(d, segment(q, {-0.12f, -0.05f}, {-0.13f, 0.28f}, 0.055f));
      d = std::min(d, segment(q, {-0.01f, -0.05f}, {-0.01f, 0.38f}, 0.055f));
      d = std::min(d, segment(q, {0.10f, -0.05f}, {0.11f, 0.40f}, 0.055f));
      d = std::min(d, segment(q, {0.20f, -0.08f}, {0.22f, 0.30f}, 0.05f));
      d = std::min(d, segment(q, {-0.14f, -0.20f}, {-0.36f, 0.02f}, 0.06f));
      px.layer(d - 0.03f, {0.55f, 0.28f, 0.18f});
      px.layer(d, {0.98f, 0.80f, 0.64f});
      break;
    }
    case Picture::Circle: px.layer(circle(q, 0.49f), white); break;
    case Picture::Trophy: {
      const C3 gold{1.0f, 0.78f, 0.18f}, dark{0.80f, 0.52f, 0.08f};
      // The handles are whole rings; the cup painted over them hides their inner sides.
      px.layer(std::fabs(circle(q - V2{-0.27f, 0.22f}, 0.11f)) - 0.03f, dark);
      px.layer(std::fabs(circle(q - V2{0.27f, 0.22f}, 0.11f)) - 0.03f, dark);
      px.layer(rbox(q - V2{0, -0.36f}, {0.22f, 0.08f}, 0.03f), dark);
      px.layer(box(q - V2{0, -0.16f}, {0.05f, 0.14f}), dark);
      // The bowl is the part of a disc below y = 0.42.
      px.layer(std::max(circle(q - V2{0, 0.36f}, 0.32f), q.y - 0.42f), gold);
      px.layer(segment(q, {-0.14f, 0.34f}, {-0.10f, 0.16f}, 0.03f), {1.0f, 0.95f, 0.75f}, 0.8f);
      break;
    }
  }
}

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::vector<std::uint8_t> drawPicture(Picture p, int size, const engine::Color& accent) {
  // At least one pixel, so that the divisions by s stay finite.
  size = std::max(1, size);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size * 4);
  const float s = static_cast<float>(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Pixel px{1.0f / s};
      // Samples the pixel's centre and flips y: at size 4 the first pixel is (-0.375, 0.375), at
      // the top left.
      const V2 q{(static_cast<float>(x) + 0.5f) / s - 0.5f, 0.5f - (static_cast<float>(y) + 0.5f) / s};
      paint(px, p, q, {accent.r, accent.g, accent.b});
      std::uint8_t* o = &out[(static_cast<std::size_t>(y) * size + x) * 4];
      const float a = px.a;
      // Divides by the coverage to undo the premultiplying, except where nothing was painted.
      // White at half coverage holds 0.5 and is stored as 255 with alpha 128.
      o[0] = byte(a > 0 ? px.r / a : 0);
      o[1] = byte(a > 0 ? px.g / a : 0);
      o[2] = byte(a > 0 ? px.b / a : 0);
      o[3] = byte(a);
    }
  return out;
}

}  // namespace backend
