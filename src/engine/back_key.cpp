/*
 * Gives the back key to one taker: BackKeyAction's update offers it to closeTopDialog and runs its
 * own action only when that returns false.
 */
#include "engine/back_key.h"

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui.h"

namespace engine {

void Closable::close() {
  if (onClose)
    onClose();
  else
    gameObject().setActive(false);
}

namespace backKey {

bool pressed(Engine& e) { return e.device().platform() == Platform::Android && e.input().getKeyDown(Key::Escape); }

bool closeTopDialog(Engine& e) {
  if (GameObject* modal = e.uiInput().modal()) {
    if (auto* c = modal->getComponent<Closable>()) c->close();
    return true;  // nothing under an overlay that owns input hears the key
  }
  const auto& objects = e.objects();
  // Goes backwards because later objects count as drawn on top, and stops at the first shown
  // Closable, so one call closes at most one dialog.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    GameObject& o = **it;
    if (o.destroying() || !o.activeInHierarchy()) continue;
    if (auto* c = o.getComponent<Closable>()) {
      c->close();
      return true;
    }
  }
  return false;
}

}  // namespace backKey

void BackKeyAction::update() {
  if (!backKey::pressed(engine()) || backKey::closeTopDialog(engine())) return;
  if (action) action();
}

}  // namespace engine
