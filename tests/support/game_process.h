#pragma once
// The built game run as a separate process, as a player's machine runs it.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine/atomic_file.h"

struct GameProcess {
  int status = -1;  // the exit status, -1 when it did not exit by itself
  std::string out, err;
};

// Runs the game with `arguments` (quoted as a shell reads them); what it
// prints goes through the files `stem`.out and `stem`.err, left for the caller to remove.
inline GameProcess runGameProcess(const std::string& arguments, const std::string& stem) {
  const std::string cmd =
      std::string("'") + SLAPDUEL_EXE + "' " + arguments + " >'" + stem + ".out' 2>'" + stem + ".err'";
  const int raw = std::system(cmd.c_str());
  GameProcess r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  engine::readWholeFile(stem + ".out", r.out);
  engine::readWholeFile(stem + ".err", r.err);
  return r;
}
