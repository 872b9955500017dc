#pragma once
namespace app {
class Driver;
class StateSections;
// Hooks each subsystem's state sections and driver commands into one run's.
void wireSubsystems(StateSections& state, Driver& driver);
}  // namespace app
