// The first scene of a run: the game's emblem and name while its controller
// loads the progress, with the advertising consent gate over it until the
// player has accepted.
#include "engine/art.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "frontend/velk_splash_screen.h"
#include "scenes/content/frontend_content.h"
#include "scenes/menus/consent_gate.h"
#include "scenes/scene_builders.h"
#include "scenes/service_hooks.h"
#include "scenes/shared/menu_widgets.h"

namespace scenes {

void buildSplashScreen(engine::Engine& e) {
  namespace w = engine::widgets;
  const SplashContent& c = frontendContent().splash;

  engine::GameObject& root = e.create("SplashScreen");
  auto& splash = root.addComponent<Velk_SplashScreen>();
  splash.NextScene = c.NextScene;
  splash.WaitTime = c.WaitTime;

  engine::GameObject& canvas = menu::screen(e, "SplashCanvas");
  w::picture(e, "SplashGlow", &canvas, {190, 420, 700, 700}, engine::sprites::Circle, {1, 0.8f, 0.2f, 0.18f});
  w::picture(e, "SplashEmblem", &canvas, {315, 545, 450, 450}, engine::sprites::Hand, palette::kGold);
  menu::title(e, "SplashTitle", &canvas, {0, 1140, engine::kReferenceWidth, 190}, c.title, 150);
  w::label(e, "SplashTagline", &canvas, {60, 1340, 960, 90}, c.tagline, 50, palette::kGold, true);
  w::anchor(w::label(e, "SplashFooter", &canvas, {60, 1720, 960, 70}, c.footer, 38, palette::kSoftText).gameObject(),
            engine::AnchorX::Auto, engine::AnchorY::Bottom);

  // Overlays shown over the splash (the advertising consent gate) are added here.
  addConsentGate(e);
  addServiceHooks(e);
}

}  // namespace scenes
