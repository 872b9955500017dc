#pragma once
// The advertising consent gate and the ad facade, added to the first scene
// of a run. Both live on persistent objects, so they stay for the whole run;
// adding them again while they live adds nothing.
namespace engine {
class Engine;
}
class AdMediation;

namespace scenes {

// The consent manager "AdSdkManager" with its panel "consentObject" ("AcceptConsent"
// and "DeclineConsent" side by side, "OpenPrivacyPolicy", "Quit"), and the facade (see below)
// whose plug-ins load once the SDK reports that it has started.
void addConsentGate(engine::Engine& e);

// The facade object "AdMediation" with the ad unit ids of content/ads.json;
// the living one when there is one already.
AdMediation& addAdMediation(engine::Engine& e);

}  // namespace scenes
