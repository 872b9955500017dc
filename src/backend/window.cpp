#include "backend/window.h"

#include "engine/engine.h"

namespace backend {

bool open(engine::Engine&, const WindowOptions&, std::string& why) {
  why = "the window is not built yet";
  return false;
}
int run(engine::Engine&) { return 0; }
void stepFrame(engine::Engine& e) { e.step(1.0 / 60.0); }
bool saveScreenshot(const std::string&) { return false; }
void close() {}

}  // namespace backend
