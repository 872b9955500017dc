#pragma once
// Setters for a component's UI fields that a scene may leave unwired: each
// does nothing for a null field, so a controller runs the same with a
// partial screen (tests build only what they look at).
#include <string>

#include "engine/game_object.h"
#include "engine/ui.h"

namespace engine::fields {

inline void show(GameObject* o, bool on) {
  if (o) o->setActive(on);
}
inline void setText(Text* t, const std::string& s) {
  if (t) t->text = s;
}
inline void setSprite(Image* i, const std::string& sprite) {
  if (i) i->sprite = sprite;
}
inline void setInteractable(Button* b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace engine::fields
