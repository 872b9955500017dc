#include "engine/math.h"

#include <cstdio>

namespace engine {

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
