/*
 * Each enable reads the stored flag, shows the tip only while it is 0, then sets it.
 */
#include "levelplay/loss_tip.h"

#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/ui_fields.h"

namespace levelplay {

void LossTip::onEnable() {
  const bool first = engine::Prefs::getInt(kShownKey, 0) == 0;
  engine::fields::show(tip, first);
  if (first) engine::Prefs::setInt(kShownKey, 1);
}

}  // namespace levelplay
