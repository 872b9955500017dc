/*
 * Turns text into wrapped lines and then into an alpha mask, with stb_truetype giving the metrics
 * and glyph pixels. load() must succeed first; until then widths and heights are 0 and draw()
 * returns an empty mask. layout() breaks text by asking lineWidth(), and draw() places the lines
 * with that same measure, so wrapping, mask size and alignment agree as long as the pixel size is
 * the same.
 */
#include "backend/font.h"

#include <algorithm>
#include <cmath>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace backend {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Byte length of the UTF-8 sequence that starts with `lead`, 0 if none does.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::vector<char32_t> decodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int n = sequenceLength(lead);
    // A sequence cut off by the end of the text also counts as broken, which keeps text[i + k]
    // below within bounds.
    if (n == 0 || i + n > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Drops the length bits of the lead; each further byte then adds six bits: E2 82 AC gives 0x2,
    // 0x82, 0x20AC.
    char32_t cp = n == 1 ? lead : lead & (0xFF >> (n + 1));
    bool ok = true;
    for (int k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(ok ? cp : kReplacement);
    // After a broken sequence only one byte is skipped, so the bytes E2 41 42 read as U+FFFD, A,
    // B.
    i += ok ? n : 1;
  }
  return out;
}

// Defined here so that stb_truetype stays out of the header; info keeps pointing into the bytes
// given to load().
struct Font::Face {
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;  // font units
  float scale(float px) const { return stbtt_ScaleForMappingEmToPixels(&info, px); }
  // Pen advance of a glyph after `prev` (0: none), in font units.
  int advance(int glyph, int prev) const {
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info, glyph, &adv, &lsb);
    return adv + (prev ? stbtt_GetGlyphKernAdvance(&info, prev, glyph) : 0);
  }
};

Font::Font() : face_(std::make_unique<Face>()) {}
// Face is complete only in this file, so the unique_ptr must be destroyed here.
Font::~Font() = default;

bool Font::load(const unsigned char* data, std::size_t size) {
  loaded_ = false;
  if (!data || size < 12) return false;
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || !stbtt_InitFont(&face_->info, data, offset)) return false;
  stbtt_GetFontVMetrics(&face_->info, &face_->ascent, &face_->descent, &face_->lineGap);
  // Descent is normally negative, below the baseline; a face without a positive height is refused.
  loaded_ = face_->ascent > face_->descent;
  return loaded_;
}

int Font::lineWidth(const std::string& line, float px) const {
  if (!loaded_) return 0;
  long units = 0;
  int prev = 0;
  for (char32_t cp : decodeUtf8(line)) {
    const int g = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(cp));
    // Summed in whole font units and scaled once at the end, so rounding does not grow with the
    // line.
    units += face_->advance(g, prev);
    prev = g;
  }
  return static_cast<int>(std::ceil(static_cast<float>(units) * face_->scale(px)));
}

int Font::blockHeight(int lines, float px) const {
  if (!loaded_ || lines <= 0) return 0;
  const float s = face_->scale(px);
  const int height = static_cast<int>(std::ceil(static_cast<float>(face_->ascent - face_->descent) * s));
  const int skip = static_cast<int>(std::ceil(static_cast<float>(face_->ascent - face_->descent + face_->lineGap) * s));
  return height + (lines - 1) * skip;
}

std::vector<std::string> Font::layout(const std::string& text, float px, int maxWidth) const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    if (maxWidth <= 0 || lineWidth(paragraph, px) <= maxWidth) {
      lines.push_back(paragraph);
    } else {
      // Greedy: as many words on a line as fit.
      std::string line;
      std::size_t at = 0;
      // With <=, a trailing space gives one last empty word; after it, at lies past the end and
      // the loop stops.
      while (at <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', at);
        if (space == std::string::npos) space = paragraph.size();
        const std::string word = paragraph.substr(at, space - at);
        const std::string tried = line.empty() ? word : line + ' ' + word;
        if (line.empty() || lineWidth(tried, px) <= maxWidth) {
          line = tried;
        } else {
          lines.push_back(line);
          line = word;
        }
        // A word wider than the line on its own is cut between characters.
        while (lineWidth(line, px) > maxWidth && decodeUtf8(line).size() > 1) {
          // Steps back a whole character at a time, skipping continuation bytes, until the front
          // part fits. With 10 px letters and a width of 25, WWWWW becomes WW, WW and W; that last
          // W stays in line, so the next word may still join it.
          std::size_t cut = line.size();
          while (cut > 0) {
            do --cut;
            while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80);
            if (lineWidth(line.substr(0, cut), px) <= maxWidth) break;
          }
          // Not even the first character fits: it gets a line of its own, at least one byte long,
          // or the loop would never end.
          if (cut == 0)
            cut = static_cast<std::size_t>(std::max(1, sequenceLength(static_cast<unsigned char>(line[0]))));
          lines.push_back(line.substr(0, cut));
          line = line.substr(cut);
        }
        at = space + 1;
      }
      lines.push_back(line);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

Coverage Font::draw(const std::vector<std::string>& lines, float px, engine::TextAlign align) const {
  Coverage out;
  if (!loaded_ || lines.empty()) return out;
  const float s = face_->scale(px);
  std::vector<int> widths;
  for (const std::string& l : lines) widths.push_back(lineWidth(l, px));
  // A little room each side for glyphs that reach past their advance.
  const int pad = std::max(1, static_cast<int>(std::lround(px * 0.02f)));
  out.w = *std::max_element(widths.begin(), widths.end()) + 2 * pad;
  out.h = blockHeight(static_cast<int>(lines.size()), px);
  if (out.w <= 2 * pad || out.h <= 0) return {};
  out.alpha.assign(static_cast<std::size_t>(out.w) * out.h, 0);
  // Must round as blockHeight() does, or the last lines would drift out of the mask.
  const float skip = std::ceil(static_cast<float>(face_->ascent - face_->descent + face_->lineGap) * s);
  const float baseline0 = std::round(static_cast<float>(face_->ascent) * s);

  std::vector<unsigned char> glyphPixels;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    float x = static_cast<float>(pad);
    // Space left beside the widest line: at widths 100 and 60 the shorter line has 40, so it
    // starts 20 further right when centred.
    const int room = out.w - 2 * pad - widths[li];
    if (align == engine::TextAlign::Right)
      x += static_cast<float>(room);
    else if (align != engine::TextAlign::Left)
      x += std::floor(static_cast<float>(room) * 0.5f);
    const int baseline = static_cast<int>(baseline0 + skip * static_cast<float>(li));
    int prev = 0;
    for (char32_t cp : decodeUtf8(lines[li])) {
      const int g = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(cp));
      if (prev) x += static_cast<float>(stbtt_GetGlyphKernAdvance(&face_->info, prev, g)) * s;
      // The pen keeps its fraction: at x = 12.25 the glyph is rasterised 0.25 px to the right and
      // placed from column 12, so spacing stays even.
      const float shift = x - std::floor(x);
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetGlyphBitmapBoxSubpixel(&face_->info, g, s, s, shift, 0, &x0, &y0, &x1, &y1);
      const int gw = x1 - x0, gh = y1 - y0;
      if (gw > 0 && gh > 0) {
        glyphPixels.assign(static_cast<std::size_t>(gw) * gh, 0);
        stbtt_MakeGlyphBitmapSubpixel(&face_->info, glyphPixels.data(), gw, gh, gw, s, s, shift, 0, g);
        const int ox = static_cast<int>(std::floor(x)) + x0, oy = baseline + y0;
        for (int row = 0; row < gh; ++row) {
          const int y = oy + row;
          if (y < 0 || y >= out.h) continue;
          for (int col = 0; col < gw; ++col) {
            const int xx = ox + col;
            if (xx < 0 || xx >= out.w) continue;
            std::uint8_t& dst = out.alpha[static_cast<std::size_t>(y) * out.w + xx];
            // Neighbouring glyphs may overlap, so coverage adds up and stops at 255: 200 and 100
            // give 255 instead of wrapping to 44.
            dst = static_cast<std::uint8_t>(std::min(255, dst + glyphPixels[static_cast<std::size_t>(row) * gw + col]));
          }
        }
      }
      int adv = 0, lsb = 0;
      stbtt_GetGlyphHMetrics(&face_->info, g, &adv, &lsb);
      x += static_cast<float>(adv) * s;
      prev = g;
    }
  }
  return out;
}

}  // namespace backend
