#pragma once
// The stand-ins behind platform::ads(), dialogs() and the rest, for tests,
// the driver and the state line: they record what the game asked of them and
// let tests inject what the outside world would send.
#include "platform/ad_sdk_standin.h"
#include "platform/analytics_file.h"
#include "platform/dialogs_standin.h"
#include "platform/push_standin.h"
#include "platform/social_standin.h"

namespace engine {
class Engine;
}

namespace platform {

StandInAdSdk& adsStandIn(engine::Engine& engine);
FileAnalytics& analyticsStandIn(engine::Engine& engine);
StandInDialogs& dialogsStandIn(engine::Engine& engine);
StandInPush& pushStandIn(engine::Engine& engine);
StandInSocial& socialStandIn(engine::Engine& engine);

}  // namespace platform
