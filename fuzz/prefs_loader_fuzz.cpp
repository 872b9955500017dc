// The preferences loader: any bytes as prefs.json are read or ignored with a
// warning, and the consent preference answers either way.
#include <cstddef>
#include <cstdint>

#include "engine/prefs.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::useScratchAsDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeInput("prefs.json", data, size);
  engine::Prefs::reload();
  (void)engine::Prefs::getInt("ConsentStatus", -1);
  (void)engine::Prefs::hasKey("");
  return 0;
}
