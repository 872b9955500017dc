/*
 * Pushes its colour to the cameras at each enable, so the environment shown last decides the
 * background.
 */
#include "levelplay/level_sky.h"

#include "engine/engine.h"
#include "engine/render.h"

namespace levelplay {

void LevelSky::onEnable() {
  for (engine::Camera* camera : engine().findObjectsOfType<engine::Camera>(true)) camera->background = sky;
}

}  // namespace levelplay
