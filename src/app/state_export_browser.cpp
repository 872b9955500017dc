// The page's window into the game: the same state line as the driver's
// `state` command, for the browser tests and for anyone looking at the page
// with the browser's developer tools (Module.ccall('slapduel_state', 'string')).
#include <emscripten.h>

#include "app/run.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* slapduel_state() {
  app::Run* run = app::Run::current();
  return run ? run->stateLine() : "{}";
}
