/*
 * Reads the picture back before touching the file, so a failed capture writes nothing; each of the
 * two failures logs its own line.
 */
#include "backend/backend.h"

#include "backend/png_writer.h"
#include "engine/log.h"

namespace backend {

bool saveScreenshot(Backend& backend, const std::string& path) {
  std::vector<std::uint8_t> rgb;
  int w = 0, h = 0;
  if (!backend.capture(rgb, w, h)) {
    engine::Log::error("Cannot take a screenshot: the window is not open");
    return false;
  }
  if (!writePng(path, w, h, rgb)) {
    engine::Log::error("Cannot write the screenshot " + path);
    return false;
  }
  return true;
}

}  // namespace backend
