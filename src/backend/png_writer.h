#pragma once
// Screenshots as PNG files without a compression library: the image data
// goes into stored (uncompressed) deflate blocks, which every reader accepts.
#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// `rgb` holds width * height * 3 bytes, top row first. False if the file
// cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

// The bytes of such a file, for writing elsewhere or checking.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace backend
