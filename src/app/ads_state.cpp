/*
 * Reports the advert, consent and dialog state as one JSON value, and feeds simulated push traffic
 * in from typed commands. adsState reads the platform objects afresh on each call and keeps
 * nothing between calls. pushCommand goes the other way: it checks its words and hands a token or
 * a message to the push object. wireAds registers both under their names.
 */
#include "app/ads_state.h"

#include <cmath>
#include <ostream>

#include "ads/ad_sdk_manager.h"
#include "engine/game_object.h"
#include "platform/services.h"
#include "platform/standins.h"

namespace app {
namespace {
Json idList(const std::vector<std::string>& ids) {
  // Made an array at once, so that no ids gives [] and not null.
  Json a = Json::array();
  for (auto& id : ids) a.push_back(id);
  return a;
}
}  // namespace

Json adsState(engine::Engine& e) {
  if (!platform::installed(e)) return nullptr;
  Json j;
  // Without a manager the two consent keys are absent, not false, so a reader has to allow for
  // that.
  if (AdSdkManager* m = AdSdkManager::Instance) {
    j["consentPanel"] = m->consentObject && m->consentObject->activeInHierarchy();
    j["consentStatus"] = m->consentStatus;
  }
  auto& sdk = platform::adsStandIn(e);
  Json s;
  s["started"] = sdk.started();
  s["initialized"] = sdk.isSdkInitialized();
  s["personalised"] = sdk.personalisedAds();
  using platform::AdKind;
  Json reg, loaded, loading;
  for (AdKind k : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) {
    reg[platform::adKindName(k)] = idList(sdk.registeredIds(k));
    loaded[platform::adKindName(k)] = idList(sdk.loadedIds(k));
    std::vector<std::string> inFlight;
    // Loading is asked id by id over the registered ones, so an id that is not registered would
    // not be listed here.
    for (auto& id : sdk.registeredIds(k))
      if (sdk.loading(k, id)) inFlight.push_back(id);
    loading[platform::adKindName(k)] = idList(inFlight);
  }
  s["registered"] = reg;
  s["loading"] = loading;
  s["loaded"] = loaded;
  j["sdk"] = s;
  if (auto ad = sdk.advertOnScreen()) {
    Json a;
    a["kind"] = platform::adKindName(ad->kind);
    a["adUnitId"] = ad->adUnitId;
    // Rounded to hundredths: 4.5678 becomes 456.78, then 457, then 4.57.
    a["secondsLeft"] = std::round(ad->secondsLeft * 100.0) / 100.0;
    j["advert"] = a;
  }
  Json dialogs = Json::array();
  for (auto& alert : platform::dialogsStandIn(e).openAlerts())
    dialogs.push_back(
        Json{{"kind", "alert"}, {"title", alert.title}, {"message", alert.message}, {"button", alert.button}});
  if (platform::dialogsStandIn(e).reviewPromptOpen()) dialogs.push_back(Json{{"kind", "review"}});
  j["dialogs"] = dialogs;
  return j;
}

DriverResult pushCommand(engine::Engine& e, const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  if (args.size() == 2 && args[0] == "token") {
    platform::pushStandIn(e).injectToken(args[1]);
    return DriverResult::Continue;
  }
  if (args.size() >= 2 && args[0] == "message") {
    platform::PushMessage m;
    m.from = args[1];
    // Joins the words after the sender with single spaces: "message shop big sale" gives the body
    // "big sale". With no words after the sender the body stays empty.
    for (std::size_t i = 2; i < args.size(); ++i) m.body += (i > 2 ? " " : "") + args[i];
    platform::pushStandIn(e).injectMessage(m);
    return DriverResult::Continue;
  }
  err << "usage: push token TOKEN | push message FROM [TEXT...]\n";
  return DriverResult::Failed;
}

void wireAds(StateSections& state, Driver& driver) {
  state.add("ads", adsState);
  driver.addCommand("push", pushCommand);
}

}  // namespace app
