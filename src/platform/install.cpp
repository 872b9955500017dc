#include "platform/platform.h"

namespace platform {

void install(engine::Engine& engine, const Settings& settings) {
  (void)engine;
  (void)settings;
}

void uninstall() {}

}  // namespace platform
