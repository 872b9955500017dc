#pragma once
// The loaders read files, so each fuzz input is written to a file of a
// folder of this process's own (in memory where the machine has /dev/shm).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "engine/paths.h"

namespace fuzz {

inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path dir = [] {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    auto d = base / ("slapduel-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  // Gone when the fuzzer ends normally (after its time is up).
  static const bool removedAtExit = std::atexit([] {
                                      std::error_code ec;
                                      std::filesystem::remove_all(dir, ec);
                                    }) == 0;
  (void)removedAtExit;
  return dir;
}

// Empties the folder, then writes the input as `name` in it; answers its path.
inline std::string writeInput(const char* name, const std::uint8_t* data, std::size_t size) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(scratchFolder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
  const std::filesystem::path file = scratchFolder() / name;
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file.string();
}

// The loaders' data folder is the scratch folder, and the log stays quiet.
inline void useScratchAsDataFolder() {
  engine::Log::setConsole(false);
  engine::Paths::setDataDir(scratchFolder().string());
}

}  // namespace fuzz
