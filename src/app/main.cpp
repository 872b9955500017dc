#include <iostream>

#include "app/game.h"
#include "app/options.h"

int main(int argc, char** argv) {
  app::Options options;
  if (auto stop = app::parseOptions(argc, argv, options)) return *stop;
  return app::runGame(options, std::cin, std::cout, std::cerr);
}
