#pragma once
// Which level a gameplay scene plays, settled once before anything of the
// scene reads a level: the level chosen on the bridge (the level grid, NEXT,
// RETRY, CONTINUE), never one above the saved (highest unlocked) level; in a
// run that opened straight on the gameplay scene, the saved level.

// Brings a saved level beyond the content's `configuredLevels` down to the
// last level (with a warning), then a chosen level above the saved one down
// to the saved one (with a warning), and writes the result into the bridge's
// CurrentLevel (marking it chosen) so that every later reader, NEXT and RETRY
// agree. Answers the level to play. A saved or chosen number below 1 is left
// as it is for the caller to refuse: check `savedLevelPlayable` first.
int settleLevelToPlay(int configuredLevels);

// The saved level is one the content can play (after settling).
bool savedLevelPlayable(int configuredLevels);
