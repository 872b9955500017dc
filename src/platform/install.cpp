#include <memory>

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/run_objects.h"
#include "platform/ad_settings.h"
#include "platform/browser_opener.h"
#include "platform/overlay_stack.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "platform/standins.h"

namespace platform {
namespace {
constexpr const char* kHook = "platform.services";

AdSettings adSettingsFor(const Settings& settings) {
  AdSettings ad = contentAdSettings();
  if (settings.adsFill) ad.fillRate = *settings.adsFill;
  if (settings.adsLatency) ad.loadLatency = *settings.adsLatency;
  return ad;
}

// One run's services, kept in its engine's extensions: made for that engine
// and ended with it (or when the run's services are replaced or dropped).
struct RunServices {
  RunServices(engine::Engine& e, const Settings& settings)
      : engine(e),
        overlays(e),
        ads(std::make_shared<StandInAdSdk>(e, overlays, adSettingsFor(settings))),
        analytics(std::make_unique<FileAnalytics>()),
        dialogs(std::make_unique<StandInDialogs>(e, overlays)),
        push(std::make_unique<StandInPush>()),
        social(std::make_unique<StandInSocial>()) {
    // Between frames, on the main thread: whatever the services have to tell the game.
    e.ensureSystem(kHook, engine::Phase::FrameStart, [this](engine::Engine&) {
      social->frameStart();
      push->frameStart();
      ads->frameStart();
      reapOpeners();
    });
  }
  RunServices(const RunServices&) = delete;
  RunServices& operator=(const RunServices&) = delete;
  ~RunServices() {
    engine.removeSystem(kHook);
    // The stand-ins take their overlays down with them, then input goes back to the game.
    ads.reset();
    dialogs.reset();
    overlays.clear();
    reapOpeners();
  }

  engine::Engine& engine;
  OverlayStack overlays;  // before the stand-ins, which push onto it
  std::shared_ptr<StandInAdSdk> ads;
  std::unique_ptr<FileAnalytics> analytics;
  std::unique_ptr<StandInDialogs> dialogs;
  std::unique_ptr<StandInPush> push;
  std::unique_ptr<StandInSocial> social;
};

RunServices& installOn(engine::Engine& e, const Settings& settings) {
  // The old services end before the new ones hook into the frame.
  e.runObjects().erase<RunServices>();
  RunServices& s = e.runObjects().emplace<RunServices>(e, settings);
  if (!settings.headless) {
    e.device().setOpenURLHandler([](const std::string& address) {
      std::string why;
      if (openInBrowser(address, why))
        engine::Log::info("Opening in the browser: " + address);
      else
        engine::Log::warning("Cannot open " + address + " (" + why + ")");
    });
  } else {
    e.device().setOpenURLHandler(nullptr);  // headless: the address is only logged
  }
  return s;
}

RunServices& services(engine::Engine& e) {
  if (RunServices* s = e.runObjects().find<RunServices>()) return *s;
  return installOn(e, Settings{});
}
}  // namespace

void install(engine::Engine& engine, const Settings& settings) { installOn(engine, settings); }

void uninstall(engine::Engine& engine) {
  if (!installed(engine)) return;
  engine.runObjects().erase<RunServices>();
  engine.device().setOpenURLHandler(nullptr);
}

bool installed(engine::Engine& engine) { return engine.runObjects().find<RunServices>() != nullptr; }

std::shared_ptr<AdSdk> sharedAds(engine::Engine& engine) { return services(engine).ads; }

AdSdk& ads(engine::Engine& engine) { return *services(engine).ads; }
Analytics& analytics(engine::Engine& engine) { return *services(engine).analytics; }
NativeDialogs& dialogs(engine::Engine& engine) { return *services(engine).dialogs; }
PushMessaging& push(engine::Engine& engine) { return *services(engine).push; }
SocialSdk& social(engine::Engine& engine) { return *services(engine).social; }

StandInAdSdk& adsStandIn(engine::Engine& engine) { return *services(engine).ads; }
FileAnalytics& analyticsStandIn(engine::Engine& engine) { return *services(engine).analytics; }
StandInDialogs& dialogsStandIn(engine::Engine& engine) { return *services(engine).dialogs; }
StandInPush& pushStandIn(engine::Engine& engine) { return *services(engine).push; }
StandInSocial& socialStandIn(engine::Engine& engine) { return *services(engine).social; }

}  // namespace platform
