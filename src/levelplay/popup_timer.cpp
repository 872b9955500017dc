/*
 * Restarts the countdown at each enable; without stopAll() an earlier, unfinished wait could hide
 * the object too soon.
 */
#include "levelplay/popup_timer.h"

namespace levelplay {

void PopupTimer::onEnable() {
  stopAll();
  startRoutine(hideLater());
}

engine::Routine PopupTimer::hideLater() {
  co_await engine::waitUnscaled(seconds);
  gameObject().setActive(false);
}

}  // namespace levelplay
