#include "engine/math.h"

#include <cstdio>

namespace engine {

Vec3 Quat::eulerAngles() const {
  // Rows of the rotation matrix of Y(y) * X(x) * Z(z); only the terms the angles need.
  const Quat q = normalized();
  const float r02 = 2 * (q.x * q.z + q.w * q.y), r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  const float r10 = 2 * (q.x * q.y + q.w * q.z), r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  const float r12 = 2 * (q.y * q.z - q.w * q.x);
  const float r00 = 1 - 2 * (q.y * q.y + q.z * q.z), r20 = 2 * (q.x * q.z - q.w * q.y);
  constexpr float kDeg = 180.0f / 3.14159265358979f;
  const float sx = std::fmax(-1.0f, std::fmin(1.0f, -r12));
  float x = std::asin(sx), y, z;
  if (std::fabs(sx) > 0.99999f) {
    // Looking straight up or down: Y and Z turn about the same line; Z takes none of it.
    y = std::atan2(-r20, r00);
    z = 0;
  } else {
    y = std::atan2(r02, r22);
    z = std::atan2(r10, r11);
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    return deg >= 359.9999f ? 0.0f : deg;  // rounding just below a whole turn reads as 0
  };
  return {wrap(x * kDeg), wrap(y * kDeg), wrap(z * kDeg)};
}

Color Color::fromHex(const std::string& hex) {
  unsigned r = 255, g = 255, b = 255, a = 255;
  if (hex.size() == 7 && hex[0] == '#') {
    if (std::sscanf(hex.c_str() + 1, "%02x%02x%02x", &r, &g, &b) != 3) return {};
  } else if (hex.size() == 9 && hex[0] == '#') {
    if (std::sscanf(hex.c_str() + 1, "%02x%02x%02x%02x", &r, &g, &b, &a) != 4) return {};
  } else {
    return {};
  }
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::string Color::toHex() const {
  auto byte = [](float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<unsigned>(std::lround(v * 255.0f));
  };
  char buf[10];
  if (byte(a) == 255)
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(r), byte(g), byte(b));
  else
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
  return buf;
}

}  // namespace engine
