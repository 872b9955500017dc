#pragma once
// One TrueType face read from memory (stb_truetype): lays labels out in
// lines (breaks at '\n', words wrapped at a width, kerning) and draws them as
// coverage masks. The same code and the same bundled face on every platform,
// so a label looks alike in the window and in the browser.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui.h"

namespace backend {

// 0..255 per pixel, `w` x `h`, top row first.
struct Coverage {
  int w = 0, h = 0;
  std::vector<std::uint8_t> alpha;
};

class Font {
 public:
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // False when the bytes are not a face it can read. They must outlive the font.
  bool load(const unsigned char* data, std::size_t size);
  bool loaded() const { return loaded_; }

  // `pixelSize` is the em square in pixels. maxWidth <= 0 wraps only at '\n';
  // a word longer than a line is broken where it must.
  std::vector<std::string> layout(const std::string& text, float pixelSize, int maxWidth) const;
  // Pixels from the pen's start to its end on one line.
  int lineWidth(const std::string& line, float pixelSize) const;
  // Height of a block of `lines` lines.
  int blockHeight(int lines, float pixelSize) const;
  // The lines drawn one under the other, each aligned within the widest.
  Coverage draw(const std::vector<std::string>& lines, float pixelSize, engine::TextAlign align) const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  bool loaded_ = false;
};

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<char32_t> decodeUtf8(const std::string& text);

}  // namespace backend
