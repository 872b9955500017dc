/*
 * On start, the splash controller only hands over to startSceneController.
 */
#include "frontend/splash_boot.h"

#include "levelplay/scene_start.h"

void SplashBoot::start() { startSceneController(); }
