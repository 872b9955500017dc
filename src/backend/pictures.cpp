#include "backend/pictures.h"

#include <utility>

#include "engine/art.h"

namespace backend {

bool pictureFor(const std::string& sprite, Picture& out) {
  namespace s = engine::sprites;
  static const std::pair<const char*, Picture> kNames[] = {
      {s::Coin, Picture::Coin},     {s::Video, Picture::Video},   {s::PortraitPlayer, Picture::PortraitPlayer},
      {s::PortraitEnemy, Picture::PortraitEnemy},                 {s::Heart, Picture::Heart},
      {s::Bolt, Picture::Bolt},     {s::Star, Picture::Star},     {s::Lock, Picture::Lock},
      {s::Play, Picture::Play},     {s::Back, Picture::Back},     {s::Check, Picture::Check},
      {s::Close, Picture::Close},   {s::Hand, Picture::Hand},     {s::Circle, Picture::Circle},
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

const char* pictureShaderSource() {
  return R"(
float dot2(vec2 v) { return dot(v, v); }
float sdCircle(vec2 p, float r) { return length(p) - r; }
float sdBox(vec2 p, vec2 b) { vec2 d = abs(p) - b; return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0); }
float sdRBox(vec2 p, vec2 b, float r) { return sdBox(p, b - vec2(r)) - r; }
float sdSeg(vec2 p, vec2 a, vec2 b, float r) {
  vec2 pa = p - a, ba = b - a;
  float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
  return length(pa - ba * h) - r;
}
float sdTri(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
  vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
  vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
  vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
  vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
  vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
  float s = sign(e0.x * e2.y - e0.y * e2.x);
  vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                   vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
               vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
  return -sqrt(d.x) * sign(d.y);
}
float sdStar5(vec2 p, float r, float rf) {
  const vec2 k1 = vec2(0.809016994375, -0.587785252292);
  const vec2 k2 = vec2(-k1.x, k1.y);
  p.x = abs(p.x);
  p -= 2.0 * max(dot(k1, p), 0.0) * k1;
  p -= 2.0 * max(dot(k2, p), 0.0) * k2;
  p.x = abs(p.x);
  p.y -= r;
  vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
  float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
  return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float sdHeart(vec2 p) {
  p.x = abs(p.x);
  if (p.y + p.x > 1.0) return sqrt(dot2(p - vec2(0.25, 0.75))) - sqrt(2.0) / 4.0;
  return sqrt(min(dot2(p - vec2(0.0, 1.0)), dot2(p - 0.5 * max(p.x + p.y, 0.0)))) * sign(p.x - p.y);
}

vec4 acc;
void layA(float d, vec3 c, float alpha) {
  float a = clamp(0.5 - d / aa, 0.0, 1.0) * alpha;
  acc = vec4(c * a + acc.rgb * (1.0 - a), a + acc.a * (1.0 - a));
}
void lay(float d, vec3 c) { layA(d, c, 1.0); }

void portrait(vec2 q, bool enemy) {
  float clip = sdCircle(q, 0.47);
  lay(clip, enemy ? vec3(1.0, 0.86, 0.80) : vec3(0.80, 0.90, 1.0));
  vec3 skin = vec3(0.96, 0.78, 0.62);
  lay(max(sdRBox(q - vec2(0.0, -0.45), vec2(0.36, 0.25), 0.2), clip), u_accent);
  lay(max(sdBox(q - vec2(0.0, -0.15), vec2(0.07, 0.08)), clip), skin * 0.88);
  lay(sdCircle(q - vec2(0.0, 0.06), 0.2), skin);
  vec3 ink = vec3(0.18, 0.12, 0.10);
  if (enemy) {
    lay(sdSeg(q, vec2(-0.14, 0.15), vec2(-0.04, 0.11), 0.02), ink);
    lay(sdSeg(q, vec2(0.14, 0.15), vec2(0.04, 0.11), 0.02), ink);
    lay(sdSeg(q, vec2(-0.06, -0.06), vec2(0.06, -0.06), 0.014), ink);
  } else {
    lay(max(sdCircle(q - vec2(0.0, 0.085), 0.215), 0.13 - q.y), vec3(0.36, 0.22, 0.12));
    lay(max(abs(sdCircle(q - vec2(0.0, 0.0), 0.08)) - 0.013, q.y + 0.03), ink);
  }
  lay(sdCircle(q - vec2(-0.075, 0.05), 0.024), ink);
  lay(sdCircle(q - vec2(0.075, 0.05), 0.024), ink);
  lay(abs(clip + 0.012) - 0.014, u_accent * 0.7);
}

vec4 picture(int kind, vec2 q) {
  acc = vec4(0.0);
  if (kind == 0) {  // coin
    lay(sdCircle(q, 0.47), vec3(0.78, 0.50, 0.08));
    lay(sdCircle(q, 0.40), vec3(1.0, 0.78, 0.18));
    lay(abs(sdCircle(q, 0.32)) - 0.018, vec3(0.88, 0.60, 0.10));
    lay(sdStar5(q - vec2(0.0, -0.01), 0.2, 0.45), vec3(0.92, 0.64, 0.12));
    layA(sdCircle(q - vec2(-0.17, 0.17), 0.07), vec3(1.0, 0.97, 0.8), 0.7);
  } else if (kind == 1) {  // video
    lay(sdRBox(q, vec2(0.47, 0.35), 0.1), mix(vec3(0.32, 0.12, 0.66), vec3(0.62, 0.36, 0.96), q.y + 0.5));
    lay(sdRBox(q, vec2(0.40, 0.28), 0.07), mix(vec3(0.20, 0.08, 0.45), vec3(0.40, 0.20, 0.70), q.y + 0.5));
    lay(sdTri(q, vec2(-0.10, 0.16), vec2(-0.10, -0.16), vec2(0.17, 0.0)) - 0.02, vec3(1.0));
  } else if (kind == 2 || kind == 3) {
    portrait(q, kind == 3);
  } else if (kind == 4) {  // heart
    vec2 h = (q + vec2(0.0, 0.42)) / 0.8;
    float d = sdHeart(h) * 0.8;
    lay(d, vec3(0.70, 0.08, 0.14));
    lay(d + 0.035, vec3(0.94, 0.20, 0.26));
    layA(sdCircle(q - vec2(-0.17, 0.17), 0.07), vec3(1.0, 0.75, 0.78), 0.8);
  } else if (kind == 5) {  // bolt
    float d = min(sdTri(q, vec2(0.14, 0.48), vec2(-0.26, -0.06), vec2(0.06, -0.06)),
                  sdTri(q, vec2(-0.06, 0.06), vec2(0.26, 0.06), vec2(-0.14, -0.48)));
    lay(d - 0.035, vec3(0.85, 0.40, 0.02));
    lay(d, vec3(1.0, 0.84, 0.12));
  } else if (kind == 6) {  // star
    float d = sdStar5(q - vec2(0.0, -0.03), 0.48, 0.45);
    lay(d, vec3(0.90, 0.52, 0.04));
    lay(d + 0.045, vec3(1.0, 0.84, 0.20));
  } else if (kind == 7) {  // lock
    float sh = min(max(abs(sdCircle(q - vec2(0.0, 0.12), 0.17)) - 0.05, 0.12 - q.y),
                   min(sdSeg(q, vec2(-0.17, 0.12), vec2(-0.17, -0.02), 0.05), sdSeg(q, vec2(0.17, 0.12), vec2(0.17, -0.02), 0.05)));
    lay(sh, vec3(0.60, 0.63, 0.70));
    lay(sdRBox(q - vec2(0.0, -0.17), vec2(0.31, 0.25), 0.07), vec3(0.80, 0.55, 0.10));
    lay(sdRBox(q - vec2(0.0, -0.17), vec2(0.27, 0.21), 0.05), vec3(1.0, 0.76, 0.22));
    lay(min(sdCircle(q - vec2(0.0, -0.12), 0.055), sdBox(q - vec2(0.0, -0.22), vec2(0.025, 0.08))), vec3(0.35, 0.22, 0.05));
  } else if (kind == 8) {  // play
    lay(sdTri(q, vec2(-0.26, 0.36), vec2(-0.26, -0.36), vec2(0.36, 0.0)) - 0.04, vec3(1.0));
  } else if (kind == 9) {  // back
    float d = min(sdSeg(q, vec2(-0.28, 0.0), vec2(0.32, 0.0), 0.07),
                  min(sdSeg(q, vec2(-0.30, 0.0), vec2(-0.02, 0.28), 0.07), sdSeg(q, vec2(-0.30, 0.0), vec2(-0.02, -0.28), 0.07)));
    lay(d, vec3(1.0));
  } else if (kind == 10) {  // check
    lay(min(sdSeg(q, vec2(-0.30, 0.02), vec2(-0.08, -0.22), 0.08), sdSeg(q, vec2(-0.08, -0.22), vec2(0.32, 0.26), 0.08)), vec3(1.0));
  } else if (kind == 11) {  // close
    lay(min(sdSeg(q, vec2(-0.27, -0.27), vec2(0.27, 0.27), 0.08), sdSeg(q, vec2(-0.27, 0.27), vec2(0.27, -0.27), 0.08)), vec3(1.0));
  } else if (kind == 12) {  // hand
    float d = sdRBox(q - vec2(0.03, -0.15), vec2(0.21, 0.23), 0.11);
    d = min(d, sdSeg(q, vec2(-0.12, -0.05), vec2(-0.13, 0.28), 0.055));
    d = min(d, sdSeg(q, vec2(-0.01, -0.05), vec2(-0.01, 0.38), 0.055));
    d = min(d, sdSeg(q, vec2(0.10, -0.05), vec2(0.11, 0.40), 0.055));
    d = min(d, sdSeg(q, vec2(0.20, -0.08), vec2(0.22, 0.30), 0.05));
    d = min(d, sdSeg(q, vec2(-0.14, -0.20), vec2(-0.36, 0.02), 0.06));
    lay(d - 0.03, vec3(0.55, 0.28, 0.18));
    lay(d, vec3(0.98, 0.80, 0.64));
  } else if (kind == 13) {  // circle
    lay(sdCircle(q, 0.49), vec3(1.0));
  } else {  // trophy
    vec3 gold = vec3(1.0, 0.78, 0.18), dark = vec3(0.80, 0.52, 0.08);
    lay(abs(sdCircle(q - vec2(-0.27, 0.22), 0.11)) - 0.03, dark);
    lay(abs(sdCircle(q - vec2(0.27, 0.22), 0.11)) - 0.03, dark);
    lay(sdRBox(q - vec2(0.0, -0.36), vec2(0.22, 0.08), 0.03), dark);
    lay(sdBox(q - vec2(0.0, -0.16), vec2(0.05, 0.14)), dark);
    lay(max(sdCircle(q - vec2(0.0, 0.36), 0.32), q.y - 0.42), gold);
    layA(sdSeg(q, vec2(-0.14, 0.34), vec2(-0.10, 0.16), 0.03), vec3(1.0, 0.95, 0.75), 0.8);
  }
  return acc;
}
)";
}

}  // namespace backend
