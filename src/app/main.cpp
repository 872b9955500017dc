/*
 * Sends "balance" as the first word to the report, shifted so that it stands as the program name;
 * otherwise parses options and runs the game.
 */
#include <cstring>
#include <iostream>

#include "app/balance.h"
#include "app/game.h"
#include "app/options.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "balance") == 0)
    return app::runBalance(argc - 1, argv + 1, std::cout, std::cerr);
  app::Options options;
  if (auto stop = app::parseOptions(argc, argv, options)) return *stop;
  return app::runGame(options, std::cin, std::cout, std::cerr);
}
