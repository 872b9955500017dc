#include <memory>

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "platform/ad_settings.h"
#include "platform/browser_opener.h"
#include "platform/overlay_stack.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "platform/standins.h"

namespace platform {
namespace {
constexpr const char* kHook = "platform.services";

struct Services {
  engine::Engine* engine = nullptr;
  Settings settings;
  std::unique_ptr<StandInAdSdk> ads;
  std::unique_ptr<FileAnalytics> analytics;
  std::unique_ptr<StandInDialogs> dialogs;
  std::unique_ptr<StandInPush> push;
  std::unique_ptr<StandInSocial> social;
};

unsigned long generation = 0;

std::unique_ptr<Services>& current() {
  static std::unique_ptr<Services> s;
  return s;
}

bool alive(const Services& s) { return s.engine && engine::Engine::current() == s.engine; }

void installOn(engine::Engine* e, const Settings& settings) {
  uninstall();
  AdSettings ad = contentAdSettings();
  if (settings.adsFill) ad.fillRate = *settings.adsFill;
  if (settings.adsLatency) ad.loadLatency = *settings.adsLatency;

  auto s = std::make_unique<Services>();
  s->engine = e;
  s->settings = settings;
  s->ads = std::make_unique<StandInAdSdk>(e, ad);
  s->analytics = std::make_unique<FileAnalytics>();
  s->dialogs = std::make_unique<StandInDialogs>(e);
  s->push = std::make_unique<StandInPush>();
  s->social = std::make_unique<StandInSocial>();
  Services* raw = s.get();
  current() = std::move(s);
  ++generation;

  if (e) {
    // Between frames, on the main thread: whatever the services have to tell the game.
    e->ensureSystem(kHook, engine::Phase::FrameStart, [raw](engine::Engine&) {
      raw->social->frameStart();
      raw->push->frameStart();
      raw->ads->frameStart();
      reapOpeners();
    });
  }
  if (!e) {
    // No run to serve yet: nothing opens addresses.
  } else if (!settings.headless) {
    e->device().setOpenURLHandler([](const std::string& address) {
      std::string why;
      if (openInBrowser(address, why))
        engine::Log::info("Opening in the browser: " + address);
      else
        engine::Log::warning("Cannot open " + address + " (" + why + ")");
    });
  } else {
    e->device().setOpenURLHandler(nullptr);  // headless: the address is only logged
  }
}

Services& services() {
  engine::Engine* running = engine::Engine::current();
  if (!current())
    installOn(running, Settings{});
  else if (running && current()->engine != running)
    installOn(running, current()->settings);  // the engine they served has gone
  return *current();
}

// A fresh run starts without services; the next use sets them up again.
[[maybe_unused]] const bool kReset = engine::StaticState::onReset([] { uninstall(); });
}  // namespace

void install(engine::Engine& engine, const Settings& settings) { installOn(&engine, settings); }

void uninstall() {
  auto& s = current();
  if (!s) return;
  if (alive(*s)) s->engine->removeSystem(kHook);
  ++generation;  // subscriptions to these services have nothing left to drop
  // The stand-ins take their overlays down with them (while their engine lives).
  engine::Engine* lives = alive(*s) ? s->engine : nullptr;
  s.reset();
  OverlayStack::clear();
  if (lives) lives->device().setOpenURLHandler(nullptr);
  reapOpeners();
}

bool installed() { return current() != nullptr; }
unsigned long installGeneration() { return generation; }

void AdSubscriptions::clear() {
  // Only the services subscribed to, and only while they are still in place
  // for a living engine (an engine being torn down still counts as living).
  if (!removers_.empty() && current() && generation_ == generation && current()->engine &&
      engine::Engine::current() == current()->engine)
    for (auto& remove : removers_) remove(*current()->ads);
  removers_.clear();
}

AdSdk& ads() { return *services().ads; }
Analytics& analytics() { return *services().analytics; }
NativeDialogs& dialogs() { return *services().dialogs; }
PushMessaging& push() { return *services().push; }
SocialSdk& social() { return *services().social; }

StandInAdSdk& adsStandIn() { return *services().ads; }
FileAnalytics& analyticsStandIn() { return *services().analytics; }
StandInDialogs& dialogsStandIn() { return *services().dialogs; }
StandInPush& pushStandIn() { return *services().push; }
StandInSocial& socialStandIn() { return *services().social; }

}  // namespace platform
