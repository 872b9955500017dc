#pragma once
// The fighter last picked on the selection screen, kept in the preferences so
// that the main menu's CONTINUE fights with it in a later run too.

namespace frontend {

// Preference key: the fighter's number, counted from 1.
inline constexpr const char* kLastFighterKey = "LastFighter";

}  // namespace frontend
