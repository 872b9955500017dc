#pragma once
// The card that asks for the phone to be held upright. The game is laid out
// for an upright phone; held sideways (or in a squat window) that layout
// would shrink below readable text and fingertip-sized buttons, so the card
// covers every screen instead, over adverts too, and takes every touch. A
// fight in progress waits under the pause menu until the player is back.
namespace engine {
class Engine;
}

namespace scenes {

// Watches the screen's shape at the start of every frame of this engine,
// building the card the first time it is needed.
void installTurnCard(engine::Engine& e);

}  // namespace scenes
