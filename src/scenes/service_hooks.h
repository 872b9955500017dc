#pragma once
// The hooks to the outside services (push messages, the social service's
// app activations), on objects that outlive scene loads.
namespace engine {
class Engine;
}

namespace scenes {

// Creates "PushMessagingHandler" and "SocialSdkManager" as persistent objects
// the first time it is called in a run; later calls (a second visit of the
// scene that adds them) find them in place and add nothing.
void addServiceHooks(engine::Engine& e);

}  // namespace scenes
