#pragma once
// The gameplay screen's dialogs all share one shape, the duel's end panels
// and the level's dialogs alike: a hidden full-screen dim over the 3D view
// holding a card whose empty rows close up, with a band of the accent colour
// and the title across its top.
#include <string>

#include "engine/engine.h"
#include "engine/math.h"

namespace scenes {

// The dialog `name` over `parent` with its card at cardRect (named
// name + "Card", its band and title likewise). Answers the card; the
// dialog itself through *dialogOut.
engine::GameObject& gameplayDialog(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                                   const std::string& title, engine::Color accent, engine::Rect cardRect,
                                   engine::GameObject** dialogOut);

}  // namespace scenes
