#pragma once
// The state line's "save" and "bridge" sections.
#include "app/state.h"

namespace app {

// Every SaveData field in declaration order; null while there is no record.
Json saveState();
// Every GameManager field in declaration order; GameStatus null while absent.
Json bridgeState();

}  // namespace app
