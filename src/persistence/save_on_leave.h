#pragma once
// Every scene's controller calls this as it starts. From then on, leaving
// the app (background, hidden page, closed window) writes the progress
// before the leave handler returns: a phone may end a backgrounded game
// without another word, and a loss's coins, for one, wait in memory for the
// next save.
namespace engine {
class Engine;
}

void saveWhenLeaving(engine::Engine& e);
