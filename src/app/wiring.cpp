#include "app/wiring.h"

#include "app/ads_state.h"
#include "app/announcements_state.h"
#include "app/device_state.h"
#include "app/driver.h"
#include "app/duel_state.h"
#include "app/level_state.h"
#include "app/progress_state.h"
#include "app/state.h"

namespace app {

// One line per subsystem; keep the order of the state line.
void wireSubsystems(StateSections& state, Driver& driver) {
  state.add("save", saveState);
  state.add("bridge", bridgeState);
  state.add("duel", duelState);
  state.add("level", levelState);
  state.add("stars", starsState);
  state.add("spoken", spokenState);
  wireAds(state, driver);
  wireDevice(state, driver);
}

}  // namespace app
