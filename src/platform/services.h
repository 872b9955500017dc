#pragma once
// How game code reaches the outside services. Each answers the service that
// platform::install() set up for the running engine; when nothing has been
// installed yet, the first use installs the stand-ins with their default
// settings on the current engine.
#include "platform/ad_sdk.h"
#include "platform/analytics.h"
#include "platform/dialogs.h"
#include "platform/push.h"
#include "platform/social.h"

namespace platform {

AdSdk& ads();
Analytics& analytics();
NativeDialogs& dialogs();
PushMessaging& push();
SocialSdk& social();

// Whether the services are set up for an engine.
bool installed();

}  // namespace platform
