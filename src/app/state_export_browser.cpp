// The page's window into the game: the same state line as the driver's
// `state` command, for the browser tests and for anyone looking at the page
// with the browser's developer tools (Module.ccall('slapduel_state', 'string')).
#include <emscripten.h>

#include <string>

#include "app/state.h"
#include "engine/engine.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* slapduel_state() {
  static std::string line;
  engine::Engine* e = engine::Engine::current();
  line = e ? app::StateSections::build(*e).dump() : std::string("{}");
  return line.c_str();
}
