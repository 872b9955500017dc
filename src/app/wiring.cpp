#include "app/wiring.h"

#include "app/ads_state.h"
#include "app/device_state.h"
#include "app/driver.h"
#include "app/duel_state.h"
#include "app/level_state.h"
#include "app/progress_state.h"
#include "app/state.h"

namespace app {

// One line per subsystem; keep the order of the state line.
void wireSubsystems() {
  StateSections::add("save", saveState);
  StateSections::add("bridge", bridgeState);
  StateSections::add("duel", duelState);
  StateSections::add("level", levelState);
  wireAds();
  wireDevice();
}

}  // namespace app
