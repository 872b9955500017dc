// Draws the installable page's icons with the game's own picture code: the
// slapping hand on a gold coin, on the game's night-blue. Run at build time
// (under node) with the folder to write into.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "backend/pictures.h"
#include "backend/png_writer.h"

namespace {

struct Rgb {
  float r, g, b;
};
constexpr Rgb kNight{0.114f, 0.137f, 0.251f};  // #1d2340, the page's colour

// Lays `picture` (size x size RGBA) over `rgb` (width w) at (x0, y0).
void over(std::vector<std::uint8_t>& rgb, int w, const std::vector<std::uint8_t>& picture, int size, int x0, int y0) {
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const std::uint8_t* p = &picture[(static_cast<std::size_t>(y) * size + x) * 4];
      const float a = p[3] / 255.0f;
      std::uint8_t* d = &rgb[(static_cast<std::size_t>(y0 + y) * w + (x0 + x)) * 3];
      for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(std::lround(p[c] * a + d[c] * (1 - a)));
    }
}

// `content` is the share of the icon that the coin takes: maskable icons keep
// everything inside the middle 80%.
bool icon(const std::string& path, int size, float content) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(size) * size * 3);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // A soft light from the top, like the menus' backdrop.
      const float lift = 1.0f + 0.35f * (1.0f - static_cast<float>(y) / static_cast<float>(size));
      std::uint8_t* d = &rgb[(static_cast<std::size_t>(y) * size + x) * 3];
      d[0] = static_cast<std::uint8_t>(std::min(255.0f, kNight.r * lift * 255));
      d[1] = static_cast<std::uint8_t>(std::min(255.0f, kNight.g * lift * 255));
      d[2] = static_cast<std::uint8_t>(std::min(255.0f, kNight.b * lift * 255));
    }
  const int coin = static_cast<int>(std::lround(size * content));
  const int hand = static_cast<int>(std::lround(coin * 0.72f));
  over(rgb, size, backend::drawPicture(backend::Picture::Coin, coin, {1, 1, 1, 1}), coin, (size - coin) / 2,
       (size - coin) / 2);
  over(rgb, size, backend::drawPicture(backend::Picture::Hand, hand, {1, 1, 1, 1}), hand, (size - hand) / 2,
       (size - hand) / 2);
  if (!backend::writePng(path, size, size, rgb)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons FOLDER\n");
    return 2;
  }
  const std::string dir = argv[1];
  const bool ok = icon(dir + "/icon-192.png", 192, 0.86f) && icon(dir + "/icon-512.png", 512, 0.86f) &&
                  icon(dir + "/icon-maskable-512.png", 512, 0.62f);
  return ok ? 0 : 1;
}
