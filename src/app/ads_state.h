#pragma once
// The state line's "ads" section and the driver's `push` command.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/state.h"

namespace engine {
class Engine;
}

namespace app {

// Consent panel, SDK start-up and loaded adverts, the advert on screen and
// the open native dialogs; null while the platform services are not set up.
Json adsState(engine::Engine& e);

// `push token TOKEN` and `push message FROM [TEXT...]`: hand the push
// stand-in what a push server would send; delivered at the next frame.
DriverResult pushCommand(engine::Engine& e, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The section and the command, in one call for wiring.cpp.
void wireAds(StateSections& state, Driver& driver);

}  // namespace app
