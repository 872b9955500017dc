#include <gtest/gtest.h>

#include "engine/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read the log through captures; the console would only be noise.
  engine::Log::setConsole(false);
  return RUN_ALL_TESTS();
}
