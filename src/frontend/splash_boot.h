#pragma once
// The splash screen's controller under the name the first scene used before
// it had its own settings.
#include "frontend/velk_splash_screen.h"

using SplashBoot = Velk_SplashScreen;
