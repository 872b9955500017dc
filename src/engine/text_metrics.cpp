/*
 * Estimates a label's size from fixed advance tables. Fitting measures the text at a rounded size,
 * wraps it if it is too wide for the box, and repeats at a smaller size until the block fits or
 * the steps run out. Wrapping and measuring use the same width function, so a line break and the
 * reported width agree. Nothing is kept between calls.
 */
#include "engine/text_metrics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Advances of ' ' to '~' in thousandths of the pixel size.
constexpr short kRegular[95] = {318,  401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337,
                                636,  636, 636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531,
                                1000, 684, 686, 698, 770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787,
                                603,  787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838, 500,
                                500,  613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,
                                635,  635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838};
constexpr short kBold[95] = {348,  456, 521, 838, 696, 1002, 872, 306,  457, 457, 523, 838, 380, 415,  380, 365,
                             696,  696, 696, 696, 696, 696,  696, 696,  696, 696, 400, 400, 838, 838,  838, 580,
                             1000, 774, 762, 734, 830, 683,  683, 821,  837, 372, 372, 775, 637, 995,  837, 850,
                             733,  850, 770, 720, 682, 812,  774, 1103, 771, 724, 725, 457, 365, 457,  838, 500,
                             500,  675, 716, 593, 716, 678,  435, 716,  712, 343, 343, 665, 343, 1042, 712, 687,
                             716,  716, 493, 595, 478, 712,  652, 924,  645, 652, 582, 712, 365, 712,  838};
constexpr float kLineHeight = 1.165f;
// The window's renderer rounds each glyph to whole pixels; a little room
// keeps the estimate on the safe side of it.
constexpr float kSlack = 1.03f;

std::vector<std::string> split(const std::string& s, char sep) {
  // Starts with one empty piece, so an empty text still makes one line and a trailing separator
  // adds an empty one.
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == sep)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// Greedy word wrapping at `width`; a word longer than a line stands alone.
std::vector<std::string> wrap(const std::string& text, float px, bool bold, float width) {
  std::vector<std::string> lines;
  for (const std::string& para : split(text, '\n')) {
    std::string line;
    for (const std::string& word : split(para, ' ')) {
      const std::string tried = line.empty() ? word : line + " " + word;
      // The check for an empty line keeps an overlong word from pushing a blank line before
      // itself. Leading spaces vanish, since an empty word leaves the line empty.
      if (!line.empty() && textWidth(tried, px, bold) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = tried;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

float textWidth(const std::string& line, float pixelSize, bool bold) {
  const short* table = bold ? kBold : kRegular;
  float units = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c >= 32 && c < 127) {
      // For example 'A' (65) is entry 33, 684 in regular: at 10 px that is 6.84, or about 7.05
      // with the slack.
      units += table[c - 32];
    } else if (c >= 0xC0) {
      // Only the lead byte of a UTF-8 sequence is 0xC0 or above, so each such character counts
      // once, however many bytes it has.
      units += 700;  // a letter beyond ASCII: about an average capital
    }                // continuation bytes of UTF-8 add nothing
  }
  return units / 1000.0f * pixelSize * kSlack;
}

float lineHeight(float pixelSize) { return std::ceil(pixelSize * kLineHeight); }

TextFit fitText(const std::string& text, float pixelSize, bool bold, float boxW, float boxH) {
  TextFit f;
  const bool multiLine = text.find('\n') != std::string::npos;
  float size = std::clamp(std::round(pixelSize), 4.0f, 512.0f);
  for (int attempt = 0;; ++attempt) {
    const float oneLine = textWidth(text, size, bold);
    const bool wrapIt = boxW > 0 && (multiLine || oneLine > boxW);
    std::vector<std::string> lines = wrapIt ? wrap(text, size, bold, boxW) : std::vector<std::string>{text};
    float w = 0;
    for (const auto& l : lines) w = std::max(w, textWidth(l, size, bold));
    f.pixelSize = size;
    f.width = w;
    f.lines = static_cast<int>(lines.size());
    f.height = lineHeight(size) * static_cast<float>(lines.size());
    // The width may run over by 1 px and the height by 8%: a box 100 px high takes a block of 108.
    // A boxH of 0 or less leaves the height unlimited.
    f.fits = boxW <= 0 || (w <= boxW + 1 && (boxH <= 0 || f.height <= boxH * 1.08f));
    // When the steps run out, the last size tried is returned with fits false, so callers still
    // get something to draw.
    if (f.fits || attempt >= 10 || size <= 6) break;
    // Rounding down keeps sizes whole and shrinking: 40 goes to 35, 30, then 26. The floor of 6
    // applies only to shrinking; a label asked for at 4 stays at 4.
    size = std::max(6.0f, std::floor(size * 0.88f));
  }
  return f;
}

TextFit fitLabel(const std::string& text, float pixelSize, float textScale, bool bold, float boxW, float boxH) {
  const TextFit own = fitText(text, pixelSize, bold, boxW, boxH);
  if (textScale <= 1.001f) return own;
  const TextFit larger = fitText(text, pixelSize * textScale, bold, boxW, boxH);
  // The two fits step through different sizes, so the scaled one can end smaller: if the box takes
  // up to 36 px, 40 shrinks to 35 but 50 goes 44, 38, 33, and the label's own 35 is kept. When
  // neither fits, the larger result wins.
  return (larger.fits || !own.fits) && larger.pixelSize > own.pixelSize ? larger : own;
}

}  // namespace engine
