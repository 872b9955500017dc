#pragma once
// The phone around the game, for the state line and the driver: the
// player's settings ("settings"), and what the device does now ("device":
// in the background or not, what is sounding, how many sounds were heard or
// silenced, rumbles made); `background` and `foreground` leave the app and
// come back as a phone or a browser tab would.
#include "app/driver.h"
#include "app/state.h"

namespace engine {
class Engine;
}

namespace app {

Json settingsState(engine::Engine& e);
Json deviceState(engine::Engine& e);
// Adds the sections and the commands.
void wireDevice(StateSections& state, Driver& driver);

}  // namespace app
