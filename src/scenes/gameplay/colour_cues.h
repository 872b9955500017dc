#pragma once
// The duel screen's second cues beside colour, so that every kind of colour
// vision reads them alike: the power meter's zones step up in height towards
// the middle, the health bars carry quarter notches, and the opponent's share
// of the audience bar is striped where the player's is plain.
#include <string>

#include "engine/math.h"
#include "engine/screen.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// The zones behind a sideways meter whose track is `track` (in `meter`'s
// layout): weak at both ends, then good, great and the perfect middle, each
// wider band of strength lower than the one inside it. Built before the
// slider, so its knob rides over them.
void meterZones(engine::Engine& e, engine::GameObject& meter, engine::Rect track);

// Notches at a quarter, a half and three quarters of a health bar; answers
// the node holding them, laid over the bar.
engine::GameObject& healthNotches(engine::Engine& e, engine::GameObject& parent, const std::string& prefix,
                                  engine::Rect bar);

// Stripes across a bar, drawn under whatever fills it next (the player's
// share); answers the node holding them, laid over the bar.
engine::GameObject& shareStripes(engine::Engine& e, engine::GameObject& parent, const std::string& prefix,
                                 engine::Rect bar);

}  // namespace scenes
