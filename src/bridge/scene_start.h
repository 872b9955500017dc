#pragma once
// What every scene controller does first when its scene starts, so that
// whichever scene comes first loads the progress, once per run of the app.

namespace engine {
class Engine;
}

// Normal speed, audio resumed, the progress saved whenever the app leaves,
// then InitializeGameOnce().
void startSceneController(engine::Engine& e);

// While the play bridge's Initialized is false: a new SaveData becomes
// SaveData::Instance, the save file is loaded into it, and Initialized is set.
void InitializeGameOnce(engine::Engine& e);
