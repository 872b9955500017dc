#pragma once
// Screenshots as compressed PNG files (stb_image_write), on every platform.
#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// `rgb` holds width * height * 3 bytes, top row first. False if the file
// cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

// The bytes of such a file, for writing elsewhere or checking; empty when
// the picture's size does not match its data.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace backend
