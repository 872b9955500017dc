/*
 * Runs the window without a screen or sound card and turns what it draws into pictures that tests
 * can measure. SetUp() picks the drivers before openWindow() starts the backend on the run's
 * engine. buildStage() then loads a scene and keeps pointers to the parts that tests change, good
 * only while that scene is loaded. After some frames, shot() copies the drawn image out together
 * with the viewport that maps layout points onto it.
 */
#include "support/window_run.h"

#include <cstdlib>
#include <optional>
#include <set>

#include "platform/platform.h"
#include "scenes/scenes.h"

namespace backend_test {

// Looks at every seventh pixel, so the count is a lower bound, enough to tell a drawn scene from a
// blank one. The step runs on across row ends: in a picture 540 wide, the first row is sampled
// from column 0 and the second from column 6. An empty picture gives 0.
int Picture::distinctColours() const {
  std::set<std::uint32_t> seen;
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3 * 7)
    seen.insert((static_cast<std::uint32_t>(rgb[i]) << 16) | (rgb[i + 1] << 8) | rgb[i + 2]);
  return static_cast<int>(seen.size());
}

void WindowTest::SetUp() {
  FreshRun::SetUp();
  // Set only when absent, so a driver chosen outside the tests wins. It must be in place before
  // the window opens.
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (!std::getenv("ALSOFT_DRIVERS")) setenv("ALSOFT_DRIVERS", "null", 1);  // a device that plays to nowhere
}

void WindowTest::TearDown() {
  // The window works on the run's engine, so it closes before the base class ends that run. This
  // is also reached when a test never opened it.
  window->close();
  FreshRun::TearDown();
}

bool WindowTest::openWindow(std::string& why, int width, int height, int frames) {
  backend::BackendOptions o;
  o.width = width;
  o.height = height;
  o.frames = frames;
  return window->open(*eng, o, why);
}

void WindowTest::buildStage() {
  eng->registerScene("Stage", [this](engine::Engine& e) {
    camera = &e.create("MainCamera");
    camera->transform().localPosition = {0, 1.5f, -6};
    auto& cam = camera->addComponent<engine::Camera>();
    cam.fieldOfView = 50;
    cam.background = kSky;

    auto& floor = e.create("Floor");
    auto& fm = floor.addComponent<engine::MeshRenderer>();
    fm.shape = engine::Shape::Plane;
    fm.size = {20, 1, 20};
    fm.color = {0.45f, 0.70f, 0.35f, 1};

    // The body is an empty parent with torso and head as its children, so moving the returned
    // object moves the whole figure.
    auto figure = [&e](const std::string& name, float x, engine::Color c) {
      auto& body = e.create(name);
      body.transform().localPosition = {x, 0, 0};
      auto& torso = e.create(name + "Torso", &body);
      torso.transform().localPosition = {0, 1.0f, 0};
      auto& tm = torso.addComponent<engine::MeshRenderer>();
      tm.shape = engine::Shape::Capsule;
      tm.size = {0.7f, 1.5f, 0.7f};
      tm.color = c;
      auto& head = e.create(name + "Head", &body);
      head.transform().localPosition = {0, 2.05f, 0};
      auto& hm = head.addComponent<engine::MeshRenderer>();
      hm.shape = engine::Shape::Sphere;
      hm.size = {0.55f, 0.55f, 0.55f};
      hm.color = {0.96f, 0.78f, 0.62f, 1};
      return &body;
    };
    player = figure("Player", -1.1f, kPlayerBlue);
    enemy = figure("Enemy", 1.1f, kEnemyRed);

    auto& canvas = e.create("Canvas");
    canvas.addComponent<engine::RectTransform>(engine::Rect{0, 0, 1080, 1920});
    auto& bar = e.create("PlayerHealthBar", &canvas);
    bar.addComponent<engine::RectTransform>(kBarRect);
    auto& back = bar.addComponent<engine::Image>();
    back.color = kBarBack;
    back.cornerRadius = 12;
    auto& fill = e.create("PlayerHealthImage", &bar);
    // Leaves a border of 5 on each side of the 400 x 50 bar: 5 + 390 + 5 across and 5 + 40 + 5
    // down.
    fill.addComponent<engine::RectTransform>(engine::Rect{5, 5, 390, 40});
    barFill = &fill.addComponent<engine::Image>();
    barFill->color = kBarGreen;
    barFill->filled = true;

    auto& m = e.create("slider", &canvas);
    m.addComponent<engine::RectTransform>(kMeterRect);
    meter = &m.addComponent<engine::Slider>();
    meter->background = kMeterBack;
    meter->fill = kMeterFill;
    meter->setValue(0.5f);

    auto& l = e.create("powerText", &canvas);
    l.addComponent<engine::RectTransform>(kLabelRect);
    label = &l.addComponent<engine::Text>();
    label->text = "52";
    label->fontSize = 90;
    label->bold = true;

    auto& b = e.create("PlayBtn", &canvas);
    b.addComponent<engine::RectTransform>(kButtonRect);
    auto& bi = b.addComponent<engine::Image>();
    bi.color = kButtonBlue;
    bi.cornerRadius = 30;
    button = &b.addComponent<engine::Button>();
    // The count lives in the fixture, so loading the stage again doesn't reset it.
    button->addListener([this] { ++presses; });
  });
  eng->loadScene("Stage");
}

Picture WindowTest::shot() {
  Picture p;
  // A failed capture is recorded but doesn't stop the test, since the fatal form can't be used in
  // a function that returns a value.
  EXPECT_TRUE(window->capture(p.rgb, p.w, p.h));
  // Fitted to the size that was captured, not the size asked for, so that atRef() and countIn()
  // hit the right pixels.
  p.view = backend::Viewport::fit(p.w, p.h);
  return p;
}

void GameWindowTest::started() {
  WindowTest::started();
  ASSERT_EQ(run->contentError(), "");
}

}  // namespace backend_test
