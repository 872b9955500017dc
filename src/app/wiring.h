#pragma once
namespace app {
// Hooks each subsystem's state sections and driver commands into the app.
void wireSubsystems();
}  // namespace app
