#pragma once
// How large a label comes out, without the font renderer: the advance widths
// of the UI's typeface (DejaVu Sans, regular and bold) for printable ASCII,
// and the same word wrapping and shrink-to-fit the window's labels use. The
// window asks fitText for the size to draw at, so what a headless layout test
// measures is what a player sees.
#include <string>

namespace engine {

// Width in pixels of one line of text at a pixel size (no wrapping).
float textWidth(const std::string& line, float pixelSize, bool bold);
// Height of one line at a pixel size.
float lineHeight(float pixelSize);

struct TextFit {
  float pixelSize = 0;          // the size the label is drawn at (smaller than asked when it had to shrink)
  float width = 0, height = 0;  // the block of lines it makes
  int lines = 0;
  bool fits = true;  // inside the box at that size
};

// The label in a box of boxW x boxH pixels: broken into lines at spaces
// where it is wider than the box (and at '\n'), made smaller by steps until
// it fits. boxW <= 0 means no box.
TextFit fitText(const std::string& text, float pixelSize, bool bold, float boxW, float boxH);

// A label at the player's text scale: as large as the scale asks where that
// fits its box, never smaller than the label at its own size comes out.
TextFit fitLabel(const std::string& text, float pixelSize, float textScale, bool bold, float boxW, float boxH);

}  // namespace engine
