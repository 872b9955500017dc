// The window draws what the engine holds: the 3D view from the camera, the
// widgets at their places in the layout, their looks, and the screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/png_writer.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "support/window_run.h"

namespace backend_test {
namespace {

using WindowRender = WindowTest;

TEST_F(WindowRender, DrawsTheStageFightersBarsMeterAndLabel) {
  OPEN_WINDOW_OR_SKIP();
  buildStage();
  frames(2);
  const Picture p = shot();
  ASSERT_EQ(p.w, 540);
  ASSERT_EQ(p.h, 960);
  EXPECT_GT(p.distinctColours(), 40) << "the picture is nearly blank";

  // The camera's background fills the sky, the fighters stand left (blue) and right (red).
  EXPECT_TRUE(near(p.atRef(540, 420), kSky, 6));
  const engine::Rect left{0, 600, 520, 700}, right{560, 600, 520, 700};  // clear of the widgets
  EXPECT_GT(p.countIn(left, bluish), 800);
  EXPECT_LT(p.countIn(right, bluish), 50);
  EXPECT_GT(p.countIn(right, reddish), 800);
  EXPECT_LT(p.countIn(left, reddish), 50);

  // The health bar: full fill in its colour, the frame around it.
  EXPECT_TRUE(near(p.atRef(kBarRect.x + 40, kBarRect.y + 25), kBarGreen, 6));
  EXPECT_TRUE(near(p.atRef(kBarRect.x + 360, kBarRect.y + 25), kBarGreen, 6));
  EXPECT_TRUE(near(p.atRef(kBarRect.x + 200, kBarRect.y + 2), kBarBack, 6));

  // The meter at half: filled left of the knob, track right of it, the knob white.
  EXPECT_TRUE(near(p.atRef(kMeterRect.x + 150, kMeterRect.y + 30), kMeterFill, 8));
  EXPECT_TRUE(near(p.atRef(kMeterRect.x + 650, kMeterRect.y + 30), kMeterBack, 8));
  EXPECT_TRUE(near(p.atRef(kMeterRect.x + 400, kMeterRect.y + 30), {1, 1, 1, 1}, 8));

  // The label is drawn in white inside its box, and the button in its colour.
  EXPECT_GT(p.countIn(kLabelRect, [](const Picture::Px& x) { return x.r > 240 && x.g > 240 && x.b > 240; }), 150);
  EXPECT_TRUE(near(p.atRef(kButtonRect.x + 200, kButtonRect.y + 70), kButtonBlue, 30));
}

TEST_F(WindowRender, FollowsTheEngineStateFrameByFrame) {
  OPEN_WINDOW_OR_SKIP();
  buildStage();
  frames(2);
  barFill->setFillAmount(0.25f);
  meter->setValue(0.9f);
  frames(1);
  Picture p = shot();
  EXPECT_TRUE(near(p.atRef(kBarRect.x + 40, kBarRect.y + 25), kBarGreen, 6));
  EXPECT_TRUE(near(p.atRef(kBarRect.x + 300, kBarRect.y + 25), kBarBack, 6)) << "the empty part shows the frame";
  EXPECT_TRUE(near(p.atRef(kMeterRect.x + 650, kMeterRect.y + 30), kMeterFill, 8));

  // A hidden fighter and a see-through group disappear.
  enemy->setActive(false);
  auto& group = eng->find("Canvas")->addComponent<engine::ControlGroup>();
  group.alpha = 0;
  frames(1);
  p = shot();
  EXPECT_LT(p.countIn({560, 600, 520, 700}, reddish), 20);
  EXPECT_TRUE(near(p.atRef(kBarRect.x + 40, kBarRect.y + 25), kSky, 10));
}

// New labels that come while frames are still being drawn are drawn from a
// texture of their own, then move into the shared one after the window has
// waited for the driver: the label looks the same before and after.
TEST_F(WindowRender, ALabelLooksTheSameBeforeAndAfterItMovesIntoTheSharedTexture) {
  OPEN_WINDOW_OR_SKIP(540, 960, 1000);  // unpaced: the window waits for the driver every few dozen frames
  buildStage();
  frames(2);
  auto labelPixels = [](const Picture& p) {
    std::vector<int> out;
    const auto r = p.view.toPixels(kLabelRect);
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
        const Picture::Px px = p.at(x, y);
        out.insert(out.end(), {px.r, px.g, px.b});
      }
    return out;
  };
  auto white = [](const Picture::Px& x) { return x.r > 240 && x.g > 240 && x.b > 240; };
  // Past the window's first wait for the driver, with a new label each frame.
  for (int i = 0; i < 40; ++i) {
    label->text = std::to_string(100 + i);
    frames(1);
  }
  label->text = "READY 77";
  frames(1);
  const Picture fresh = shot();
  EXPECT_GT(fresh.countIn(kLabelRect, white), 150) << "the new label is drawn";
  frames(40);  // the window waits for the driver at least once meanwhile
  const Picture settled = shot();
  EXPECT_GT(settled.countIn(kLabelRect, white), 150);
  EXPECT_EQ(labelPixels(fresh), labelPixels(settled));
}

TEST_F(WindowRender, ButtonsLookPressedAndDisabled) {
  OPEN_WINDOW_OR_SKIP();
  buildStage();
  frames(2);
  const auto centre = [&](const Picture& p) { return p.atRef(kButtonRect.x + 200, kButtonRect.y + 70); };
  const Picture::Px normal = centre(shot());

  ASSERT_TRUE(button->press());
  frames(1);
  const Picture::Px pressed = centre(shot());
  EXPECT_LT(pressed.b, normal.b - 25) << "a pressed button darkens";
  frames(30);  // half a second later it is back
  EXPECT_NEAR(centre(shot()).b, normal.b, 3);

  button->interactable = false;
  frames(1);
  const Picture::Px off = centre(shot());
  EXPECT_LT(off.b - off.r, (normal.b - normal.r) / 2) << "a disabled button is greyed";
}

TEST_F(WindowRender, CameraFieldOfViewAndHighestDepthDecideTheView) {
  OPEN_WINDOW_OR_SKIP();
  buildStage();
  frames(1);
  enemy->setActive(false);
  player->transform().localPosition = {0, 0, 0};
  frames(1);
  const engine::Rect view{0, 300, 1080, 1000};
  const int wide = shot().countIn(view, bluish);
  camera->getComponent<engine::Camera>()->fieldOfView = 25;
  frames(1);
  const int narrow = shot().countIn(view, bluish);
  EXPECT_GT(narrow, wide * 2) << "a narrower field of view brings the figures closer";

  // A second camera of higher depth looking at nothing but its own background.
  auto& other = eng->create("IntroCamera");
  auto& c2 = other.addComponent<engine::Camera>();
  c2.depth = 5;
  c2.background = {0.9f, 0.2f, 0.8f, 1};
  other.transform().localPosition = {0, 50, 0};
  frames(1);
  EXPECT_TRUE(near(shot().atRef(540, 600), c2.background, 4));
  other.setActive(false);
  frames(1);
  EXPECT_TRUE(near(shot().atRef(100, 250), kSky, 6));
}

TEST_F(WindowRender, HitBurstShowsAtTheHandThenFades) {
  OPEN_WINDOW_OR_SKIP();
  buildStage();
  frames(2);
  auto isYellow = [](const Picture::Px& x) { return x.r > 200 && x.g > 150 && x.b < 90; };
  const engine::Rect around{340, 500, 400, 600};
  const int before = shot().countIn(around, isYellow);
  auto& fx = eng->create("HitEffect");
  fx.transform().localPosition = {0, 1.9f, 0};
  auto& burst = fx.addComponent<engine::ParticleBurst>();
  burst.particleSize = 0.12f;
  burst.color = {1, 0.85f, 0.2f, 1};
  frames(6);
  EXPECT_GT(shot().countIn(around, isYellow), before + 100);
  frames(60);
  EXPECT_LE(shot().countIn(around, isYellow), before + 5) << "the burst is over after its lifetime";
}

TEST_F(WindowRender, VibrationWithoutRumbleShakesTheCamera) {
  OPEN_WINDOW_OR_SKIP();
  buildStage();
  frames(2);
  eng->device().vibrate();
  auto* cam = camera->getComponent<engine::Camera>();
  EXPECT_GT(cam->shakeUntil, eng->unscaledTime());
  EXPECT_LT(cam->shakeUntil, eng->unscaledTime() + 1.0);
}

TEST_F(WindowRender, AFullScreenDimLooksAsIfBlendedOverWhatIsUnderIt) {
  OPEN_WINDOW_OR_SKIP();
  buildStage();
  frames(2);
  const Picture plain = shot();
  engine::GameObject* canvas = eng->find("Canvas");
  auto panel = [&](const std::string& name, engine::GameObject* parent, engine::Rect r, engine::Color c) {
    auto& o = eng->create(name, parent);
    o.addComponent<engine::RectTransform>(r);
    o.addComponent<engine::Image>().color = c;
    return &o;
  };
  // Two dims, one over the other, with a card on the upper one: the pixels
  // outside the card are what blending both over the stage in turn gives.
  const engine::Color first{0.2f, 0.1f, 0.4f, 0.5f}, second{0, 0, 0, 0.72f}, card{0.9f, 0.9f, 0.2f, 1};
  engine::GameObject* bottom = panel("DimOne", canvas, {0, 0, 1080, 1920}, first);
  engine::GameObject* top = panel("DimTwo", canvas, {0, 0, 1080, 1920}, second);
  panel("Card", top, {200, 800, 600, 300}, card);
  frames(1);
  const Picture dimmed = shot();
  auto over = [](int under, float c, float a) { return under * (1 - a) + c * 255 * a; };
  int worst = 0, outside = 0;
  std::string worstAt;
  const auto cardPx = dimmed.view.toPixels({200, 800, 600, 300});
  for (int y = 0; y < plain.h; ++y)
    for (int x = 0; x < plain.w; ++x) {
      const Picture::Px a = plain.at(x, y), b = dimmed.at(x, y);
      if (x >= cardPx.x && x < cardPx.x + cardPx.w && y >= cardPx.y && y < cardPx.y + cardPx.h) {
        EXPECT_TRUE(near(b, card, 1)) << x << "," << y;
        continue;
      }
      ++outside;
      const int got[3] = {b.r, b.g, b.b}, was[3] = {a.r, a.g, a.b};
      const float c1[3] = {first.r, first.g, first.b}, c2[3] = {second.r, second.g, second.b};
      for (int k = 0; k < 3; ++k) {
        const float want = over(static_cast<int>(std::lround(over(was[k], c1[k], first.a))), c2[k], second.a);
        const int off = static_cast<int>(std::ceil(std::abs(got[k] - want)));
        if (off > worst) worstAt = std::to_string(x) + "," + std::to_string(y);
        worst = std::max(worst, off);
      }
    }
  EXPECT_GT(outside, plain.w * plain.h / 2);
  EXPECT_LE(worst, 2) << "off by more than rounding at pixel " << worstAt;

  // An opaque screenful hides all under it; what is drawn on it shows.
  panel("Cover", bottom, {0, 0, 1080, 1920}, {0.3f, 0.6f, 0.1f, 1});  // between the two dims
  frames(1);
  const Picture covered = shot();
  const engine::Color seen{0.3f * 0.28f, 0.6f * 0.28f, 0.1f * 0.28f, 1};
  EXPECT_TRUE(near(covered.at(5, 5), seen, 2));
  EXPECT_EQ(covered.countIn({0, 300, 1080, 1000}, [&](const Picture::Px& p) { return near(p, seen, 2); }),
            covered.countIn({0, 300, 1080, 1000}, [](const Picture::Px&) { return true; }) -
                covered.countIn({200, 800, 600, 300}, [](const Picture::Px&) { return true; }))
      << "nothing of the fighters shows through";
}

TEST_F(WindowRender, RoundALargeOpaqueCardTheViewIsDrawnAsWithoutIt) {
  // The card's edges fall inside pixels and off the cover's cells. It hides
  // most of both fighters, so the 3D view is drawn round it in passes.
  OPEN_WINDOW_OR_SKIP();
  buildStage();
  frames(2);
  const Picture plain = shot();
  auto& card = eng->create("Card", eng->find("Canvas"));
  const engine::Rect where{151, 503, 777, 901};
  card.addComponent<engine::RectTransform>(where);
  const engine::Color colour{0.2f, 0.7f, 0.3f, 1};
  card.addComponent<engine::Image>().color = colour;
  frames(1);
  const Picture carded = shot();
  const auto px = carded.view.toPixels(where);
  int outside = 0, changed = 0;
  for (int y = 0; y < plain.h; ++y)
    for (int x = 0; x < plain.w; ++x) {
      const Picture::Px a = plain.at(x, y), b = carded.at(x, y);
      // How far the pixel's centre lies inside the card (outside: below 0).
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      const float in = std::min({cx - px.x, px.x + px.w - cx, cy - px.y, px.y + px.h - cy});
      if (in >= 1) {
        EXPECT_TRUE(near(b, colour, 1)) << x << "," << y;
      }
      if (in > -1) continue;  // the card's edge pixels go either way
      ++outside;
      if (a.r != b.r || a.g != b.g || a.b != b.b) ++changed;
    }
  EXPECT_GT(outside, plain.w * plain.h / 3);
  EXPECT_EQ(changed, 0) << "of " << outside << " pixels round the card";
}

TEST_F(WindowRender, AWideWindowIsFilledWithoutBars) {
  OPEN_WINDOW_OR_SKIP(800, 800);
  buildStage();
  frames(2);
  const Picture p = shot();
  ASSERT_EQ(p.w, 800);
  // 1920 x 1920 layout units: the 3D view reaches both sides, and widgets
  // without anchors keep their place in the middle 1080.
  EXPECT_NEAR(p.view.scale, 800.0f / 1920.0f, 1e-4);
  EXPECT_TRUE(near(p.at(20, 300), kSky, 6));
  EXPECT_TRUE(near(p.at(780, 300), kSky, 6));
  const float shift = (1920 - engine::kReferenceWidth) / 2;
  EXPECT_TRUE(near(p.atRef(kBarRect.x + shift + 40, kBarRect.y + 25), kBarGreen, 6));
}

TEST_F(WindowRender, ScreenshotIsThePictureAsPng) {
  OPEN_WINDOW_OR_SKIP();
  buildStage();
  frames(3);
  const std::string path = dataDir + "/shot.png";
  ASSERT_TRUE(backend::saveScreenshot(*window, path));
  const Picture p = shot();
  std::ifstream f(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
  EXPECT_EQ(bytes, backend::encodePng(p.w, p.h, p.rgb)) << "the file holds the frame as drawn";

  EXPECT_FALSE(backend::saveScreenshot(*window, dataDir + "/no/such/folder/shot.png"));
  EXPECT_TRUE(
      log.contains(engine::LogLevel::Error, "Cannot write the screenshot " + dataDir + "/no/such/folder/shot.png"));
}

TEST_F(WindowRender, NoAudioDeviceMeansSilenceAndOneInfoLine) {
  setenv("SLAPDUEL_AUDIO_DEVICE", "No Such Device", 1);
  std::string why;
  const bool opened = openWindow(why);
  unsetenv("SLAPDUEL_AUDIO_DEVICE");
  if (!opened) GTEST_SKIP() << "no offscreen OpenGL ES 3 on this machine (" << why << ")";
  buildStage();
  frames(2);  // the sound opens with the first frame, and the game goes on
  int silent = 0;
  for (const auto& l : log.lines())
    silent += l.level == engine::LogLevel::Info && l.text.rfind("No audio device: the game runs silent", 0) == 0;
  EXPECT_EQ(silent, 1);
  EXPECT_GT(shot().distinctColours(), 40);
}

}  // namespace
}  // namespace backend_test
