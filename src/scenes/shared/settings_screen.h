#pragma once
// The settings panel on a screen: the hidden overlay "SettingsPanel" with its
// switches ("ToggleMusic", "ToggleSoundEffects", "ToggleVibration"), the
// volume ("VolumeDown", "VolumeBar", "VolumeUp"), the advertising consent
// ("TogglePersonalisedAds", "ConsentText", "WithdrawConsent", "ReadPrivacyPolicy")
// and "CloseSettings".
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// Adds the panel under `parent` (a full-screen layout node), over what is
// there already; answers the overlay, which a screen's own control shows.
engine::GameObject& addSettingsPanel(engine::Engine& e, engine::GameObject* parent);

}  // namespace scenes
