#pragma once
// Small vector, rotation and colour types for the scene graph. Rotations are
// unit quaternions; the API speaks in degrees of Euler angles (applied Z, X, Y
// like the editor the content was authored for) where people write them.
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3 mul(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
  Vec3& operator+=(const Vec3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  bool operator==(const Vec3&) const = default;
  float dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
  float length() const { return std::sqrt(dot(*this)); }
  static Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
};

struct Quat {
  float w = 1, x = 0, y = 0, z = 0;
  Quat operator*(const Quat& q) const {
    return {w * q.w - x * q.x - y * q.y - z * q.z, w * q.x + x * q.w + y * q.z - z * q.y,
            w * q.y - x * q.z + y * q.w + z * q.x, w * q.z + x * q.y - y * q.x + z * q.w};
  }
  Vec3 rotate(const Vec3& v) const {
    const Quat p{0, v.x, v.y, v.z};
    const Quat r = (*this) * p * conjugate();
    return {r.x, r.y, r.z};
  }
  Quat conjugate() const { return {w, -x, -y, -z}; }
  Quat normalized() const {
    const float n = std::sqrt(w * w + x * x + y * y + z * z);
    return n > 0 ? Quat{w / n, x / n, y / n, z / n} : Quat{};
  }
  static Quat axisAngle(const Vec3& axis, float degrees) {
    const float len = axis.length();
    if (len <= 0) return {};
    const float h = degrees * 3.14159265358979f / 360.0f;
    const float s = std::sin(h) / len;
    return {std::cos(h), axis.x * s, axis.y * s, axis.z * s};
  }
  // Euler angles in degrees, applied about Z, then X, then Y.
  static Quat euler(float xDeg, float yDeg, float zDeg) {
    return axisAngle({0, 1, 0}, yDeg) * axisAngle({1, 0, 0}, xDeg) * axisAngle({0, 0, 1}, zDeg);
  }
  static Quat euler(const Vec3& d) { return euler(d.x, d.y, d.z); }
  // The Euler angles in degrees that euler() turns into this rotation, each in [0, 360).
  Vec3 eulerAngles() const;
  static Quat slerp(Quat a, Quat b, float t) {
    float d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (d < 0) {
      b = {-b.w, -b.x, -b.y, -b.z};
      d = -d;
    }
    if (d > 0.9995f) {
      return Quat{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}
          .normalized();
    }
    const float th = std::acos(d), s = std::sin(th);
    const float ka = std::sin((1 - t) * th) / s, kb = std::sin(t * th) / s;
    return {a.w * ka + b.w * kb, a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb};
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  // "#rrggbb" or "#rrggbbaa"; anything else gives white.
  static Color fromHex(const std::string& hex);
  std::string toHex() const;  // "#rrggbb", plus "aa" when not opaque
};

}  // namespace engine
