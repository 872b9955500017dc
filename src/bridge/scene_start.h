#pragma once
// What every scene controller does first when its scene starts, so that
// whichever scene comes first loads the progress, once per run of the app.

// Normal speed, audio resumed, then InitializeGameOnce().
void startSceneController();

// While the play bridge's Initialized is false: a new SaveData becomes
// SaveData::Instance, the save file is loaded into it, and Initialized is set.
void InitializeGameOnce();
