#pragma once
// The coin store on a screen: a gold "OpenStore" control at the top right
// and the store panel "CoinStore" (hidden until that control shows it),
// built from content/store.json.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// Adds both under `parent` (a full-screen layout node). Add it before the
// screen's own dialogs so that they draw over the store.
void addCoinStore(engine::Engine& e, engine::GameObject* parent);

}  // namespace scenes
