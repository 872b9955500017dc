#pragma once
// Files carried inside the game's binary (the build writes their bytes into
// a generated source), so that no platform looks for them on its disk.
#include <cstddef>

namespace backend::embedded {

struct Blob {
  const unsigned char* data;
  std::size_t size;
};

// assets/fonts: DejaVu Sans, regular and bold.
extern const Blob fontSans;
extern const Blob fontSansBold;

}  // namespace backend::embedded
