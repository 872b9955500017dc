#include <gtest/gtest.h>

#include "engine/log.h"

// The leak checker's own defaults for this binary (LSAN_OPTIONS still has the
// last word). Its tracking of dynamic thread-local storage can read a stale
// entry left by the graphics driver's loaded libraries and crash at exit,
// after every test has passed; the window tests do that now and then. Such
// storage holds no memory of ours, so the check loses nothing without it.
extern "C" const char* __lsan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read the log through captures; the console would only be noise.
  engine::Log::setConsole(false);
  return RUN_ALL_TESTS();
}
