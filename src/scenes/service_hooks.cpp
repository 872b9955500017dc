#include "scenes/service_hooks.h"

#include "engine/engine.h"
#include "services/push_messaging_handler.h"
#include "services/social_sdk_manager.h"

namespace scenes {
namespace {
// One of each for the whole run: a second push handler would log every
// message twice, a second social hook would report each activation twice.
template <class Hook>
void addOnce(engine::Engine& e, const char* name) {
  if (e.findObjectOfType<Hook>(/*includeHidden=*/true)) return;
  engine::GameObject& o = e.create(name);
  o.addComponent<Hook>();
  e.dontDestroyOnLoad(o);
}
}  // namespace

void addServiceHooks(engine::Engine& e) {
  addOnce<PushMessagingHandler>(e, "PushMessagingHandler");
  addOnce<SocialSdkManager>(e, "SocialSdkManager");
}

}  // namespace scenes
