// Every scene of the game drawn in the window as the game builds it: the
// picture is not blank, and in the duel the fighters stand in the 3D view,
// the health bar shows its colour at its place and the meter its fill.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/engine.h"
#include "engine/render.h"
#include "platform/platform.h"
#include "scenes/scenes.h"
#include "support/window_run.h"

namespace backend_test {
namespace {

class SceneRender : public GameWindowTest {
 protected:
  void play(const std::string& scene, double seconds) {
    eng->loadScene(scene);
    frames(static_cast<int>(seconds * 60));
  }
  engine::Rect rectOf(const std::string& name) const {
    engine::GameObject* o = eng->find(name);
    EXPECT_TRUE(o && o->activeInHierarchy()) << name << " is shown";
    auto* rt = o ? o->getComponent<engine::RectTransform>() : nullptr;
    return rt ? rt->worldRect() : engine::Rect{};
  }
  // Rectangles where the UI draws something over the 3D view.
  std::vector<engine::Rect> uiRects() const {
    std::vector<engine::Rect> out;
    for (const auto& o : eng->objects()) {
      if (o->destroying() || !o->activeInHierarchy()) continue;
      auto* rt = o->getComponent<engine::RectTransform>();
      if (!rt) continue;
      auto* img = o->getComponent<engine::Image>();
      if ((img && img->color.a > 0.05f) || o->getComponent<engine::Slider>() || o->getComponent<engine::Text>())
        out.push_back(rt->worldRect());
    }
    return out;
  }
  // Pixels of the open view lit from one of the fighter's colours.
  int fighterPixels(const Picture& p, const std::string& tag) const {
    std::vector<engine::Color> colours;
    for (engine::GameObject* root : eng->findAllWithTag(tag)) collect(*root, colours);
    const auto ui = uiRects();
    auto openView = [&ui](float rx, float ry) {
      for (const auto& r : ui)
        if (r.contains(rx, ry)) return false;
      return true;
    };
    int n = 0;
    for (int y = 0; y < p.h; y += 2)
      for (int x = 0; x < p.w; x += 2) {
        float rx, ry;
        p.view.toReference(static_cast<float>(x), static_cast<float>(y), rx, ry);
        if (!openView(rx, ry)) continue;
        const auto px = p.at(x, y);
        for (const auto& c : colours)
          if (litFrom(px, c)) {
            ++n;
            break;
          }
      }
    return n;
  }
  static void collect(const engine::GameObject& o, std::vector<engine::Color>& out) {
    if (auto* m = o.getComponent<engine::MeshRenderer>(); m && std::fabs(m->color.r - m->color.b) > 0.25f)
      out.push_back(m->color);  // the clothes, not the skin or the black trousers
    for (auto* c : o.children()) collect(*c, out);
  }
  // The same hue at 30 to 115 % of its brightness.
  static bool litFrom(const Picture::Px& px, const engine::Color& c) {
    const float r = static_cast<float>(px.r) / 255, g = static_cast<float>(px.g) / 255,
                b = static_cast<float>(px.b) / 255;
    const float dot = r * c.r + g * c.g + b * c.b;
    const float lp = std::sqrt(r * r + g * g + b * b), lc = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b);
    if (lp < 0.05f || lc < 0.05f) return false;
    const float cosine = dot / (lp * lc), k = lp / lc;
    return cosine > 0.993f && k > 0.3f && k < 1.15f;
  }
};

TEST_F(SceneRender, EveryScreenDrawsAPicture) {
  OPEN_WINDOW_OR_SKIP();
  for (const char* scene : {"SplashScreen", "MainMenu", "PlayerSelection", "LevelSelection", "GamePlay"}) {
    play(scene, 1.5);
    ASSERT_EQ(eng->activeScene(), scene);
    const Picture p = shot();
    EXPECT_GT(p.distinctColours(), 60) << scene << " looks blank";
    // No single colour fills the screen.
    std::map<std::uint32_t, int> counts;
    for (std::size_t i = 0; i + 2 < p.rgb.size(); i += 3 * 11)
      ++counts[(static_cast<std::uint32_t>(p.rgb[i]) << 16) | (p.rgb[i + 1] << 8) | p.rgb[i + 2]];
    int top = 0;
    for (auto& [c, n] : counts) top = std::max(top, n);
    EXPECT_LT(top, static_cast<int>(p.rgb.size() / 33 * 0.8)) << scene;
  }
}

TEST_F(SceneRender, TheDuelShowsFightersHealthBarsAndTheMeter) {
  OPEN_WINDOW_OR_SKIP();
  play("GamePlay", 5.3);  // past the intro, the meter sweeping
  const Picture p = shot();
  EXPECT_GT(fighterPixels(p, "Player"), 400) << "the player's fighter is in view";
  EXPECT_GT(fighterPixels(p, "Enemy"), 400) << "the opponent is in view";

  for (const char* bar : {"PlayerHealthImage", "EnemyHealthImage"}) {
    const engine::Rect r = rectOf(bar);
    const engine::Image* img = eng->find(bar)->getComponent<engine::Image>();
    // Along the middle of the bar, clear of its heart icon and number.
    int match = 0;
    for (int i = 1; i < 20; ++i)
      match += near(p.atRef(r.x + r.w * static_cast<float>(i) / 20, r.y + r.h * 0.5f), img->color, 12);
    EXPECT_GE(match, 10) << bar << " at its place";
  }

  // The meter's zones are its track, each in its colour on the side away from the knob.
  const engine::Rect m = rectOf("slider");
  const float v = eng->find("slider")->getComponent<engine::Slider>()->value();
  auto show = [](const Picture::Px& x) {
    return std::to_string(x.r) + "," + std::to_string(x.g) + "," + std::to_string(x.b);
  };
  struct Zone {
    const char* name;
    float at;  // left of the middle
  };
  for (const Zone z : {Zone{"MeterZoneWeak", 0.08f}, Zone{"MeterZoneGood", 0.27f}, Zone{"MeterZoneGreat", 0.41f}}) {
    const float at = v > 0.5f ? z.at : 1 - z.at;
    const auto px = p.atRef(m.x + m.w * at, m.y + m.h * 0.5f);
    EXPECT_TRUE(near(px, eng->find(z.name)->getComponent<engine::Image>()->color, 12))
        << z.name << ", not " << show(px) << " with the knob at " << v;
  }
}

}  // namespace
}  // namespace backend_test
