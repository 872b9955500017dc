#pragma once
// The stand-ins behind platform::ads(), dialogs() and the rest, for tests,
// the driver and the state line: they record what the game asked of them and
// let tests inject what the outside world would send.
#include "platform/ad_sdk_standin.h"
#include "platform/analytics_file.h"
#include "platform/dialogs_standin.h"
#include "platform/push_standin.h"
#include "platform/social_standin.h"

namespace platform {

StandInAdSdk& adsStandIn();
FileAnalytics& analyticsStandIn();
StandInDialogs& dialogsStandIn();
StandInPush& pushStandIn();
StandInSocial& socialStandIn();

}  // namespace platform
