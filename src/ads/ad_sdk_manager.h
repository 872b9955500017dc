#pragma once
// The consent gate: the advertising SDK starts only once the player has
// answered the consent panel. Until then the panel comes back at every start
// of the app and holds the game still. The acceptance is kept in the integer
// preference "ConsentStatus" (1 = accepted). Declining is as easy: the game
// plays on with non-personalised adverts, and that choice is kept too
// ("NonPersonalisedAds" = 1), so the panel does not ask again.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "platform/ad_sdk.h"
#include "platform/services.h"

namespace engine {
class GameObject;
}

class AdSdkManager : public engine::Component {
 public:
  ~AdSdkManager() override;

  // The registered manager: the first one created.
  static AdSdkManager* Instance;

  bool AutoInitializeOnStart = true;
  std::string itunesAppId;
  std::string AdUnitId;
  bool LocationAware = false;
  bool AllowLegitimateInterest = false;
  platform::AdLogLevel LogLevel = platform::AdLogLevel::Info;
  std::string PrivacyPolicyLink = "https://slapduel.example.com/privacy-policy";
  // Called with the ad unit id once the SDK has initialised.
  std::vector<std::function<void(const std::string&)>> Initialized;
  engine::GameObject* consentObject = nullptr;
  bool consentStatus = false;
  // The mediated networks' settings handed to the SDK at start.
  std::vector<platform::MediatedNetwork> mediatedNetworks;

  void ShowConsent();
  void AcceptConsent();
  void DeclineConsent();
  void OpenPrivacyPolicy();
  void Quit();
  void Init();

  // The player's consent as the game holds it now, for the settings to show.
  enum class Consent { Given, Declined, NotGiven, Withdrawn };
  static Consent consent(engine::Engine& engine);
  // The settings' switch: personalised adverts (the acceptance) or not (the
  // decline), told to the SDK at once; starts the SDK if it has not started.
  // Unlike the panel's answers it leaves the game's time as it is.
  static void chooseAdverts(engine::Engine& engine, bool personalised);
  // Takes the consent back as easily as it was given: the remembered
  // acceptance is forgotten (the panel asks again at the next start) and no
  // advert is shown for the rest of the run.
  static void WithdrawConsent(engine::Engine& engine);

  void awake() override;
  void start() override;

 private:
  void OnSdkInitialized(const std::string& adUnitId);
  // Keeps the player's answer and tells the SDK.
  static void remember(engine::Engine& engine, bool personalised);
  static bool declined();
  platform::AdSubscriptions subscriptions_;
};
