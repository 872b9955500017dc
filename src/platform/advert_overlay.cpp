/*
 * Builds the widgets for a full-screen advert and for a banner, and refreshes the advert's
 * countdown and bar while it runs. Building the advert returns raw pointers to its root, countdown
 * text and fill image; the last two are what an update takes, together with the seconds left. No
 * clock or other state is kept here, so timing and taking the objects down are up to the caller.
 * Both roots have no parent and are marked to survive scene loads.
 */
#include "platform/advert_overlay.h"

#include <cmath>
#include <string>

#include "engine/art.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"
#include "engine/widgets.h"

namespace platform {
namespace {
namespace widgets = engine::widgets;
using engine::Color;
using engine::Rect;

const Color kBackdrop{0.05f, 0.06f, 0.1f, 1};
const Color kCard{0.14f, 0.16f, 0.24f, 1};
const Color kAccent{1.0f, 0.76f, 0.15f, 1};
const Color kMuted{0.75f, 0.78f, 0.86f, 1};
const Color kBarBack{0.25f, 0.27f, 0.35f, 1};

// Rounds up so that a part second still counts: 2.1 left reads 3, and 0 appears only when the time
// is used up. Taking off 1e-9 first keeps a value such as 3.0000000001, left by rounding, from
// reading 4. Time past the end is held at 0.
std::string countdownText(bool rewarded, double secondsLeft) {
  const int s = static_cast<int>(std::ceil(secondsLeft - 1e-9));
  return (rewarded ? "Reward in " : "Closes in ") + std::to_string(s < 0 ? 0 : s);
}

// Points to reference pixels: the layout is 360 points wide.
constexpr float kPx = 3.0f;

// Gives the size in reference pixels: 320 by 50 points becomes 960 by 150. A value not listed sets
// no size, so the caller must start both at 0.
void bannerSize(MaxAdSize size, float& w, float& h) {
  switch (size) {
    case MaxAdSize::Width300Height50:
      w = 300;
      h = 50;
      break;
    case MaxAdSize::Width300Height250:
      w = 300;
      h = 250;
      break;
    case MaxAdSize::Width320Height50:
      w = 320;
      h = 50;
      break;
    case MaxAdSize::Width336Height280:
      w = 336;
      h = 280;
      break;
    case MaxAdSize::Width468Height60:
      w = 468;
      h = 60;
      break;
    case MaxAdSize::Width728Height90:
      w = 728;
      h = 90;
      break;
    case MaxAdSize::Width970Height90:
      w = 970;
      h = 90;
      break;
    case MaxAdSize::Width970Height250:
      w = 970;
      h = 250;
      break;
    case MaxAdSize::ScreenWidthHeight50:
      w = 360;
      h = 50;
      break;
    case MaxAdSize::ScreenWidthHeight90:
      w = 360;
      h = 90;
      break;
    case MaxAdSize::ScreenWidthHeight250:
      w = 360;
      h = 250;
      break;
    case MaxAdSize::ScreenWidthHeight280:
      w = 360;
      h = 280;
      break;
  }
  // Never wider than the screen.
  w = std::fmin(w * kPx, engine::kReferenceWidth);
  // The height is scaled but not reduced along with the width: 468 by 60 points becomes 1404 by
  // 180, and only the 1404 is brought down to the screen's width.
  h *= kPx;
}
}  // namespace

AdvertOverlay buildAdvertOverlay(engine::Engine& e, bool rewarded, double length, std::function<void()> onClose) {
  AdvertOverlay out;
  engine::GameObject& root =
      widgets::panel(e, "Advertisement", nullptr, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, kBackdrop);
  e.dontDestroyOnLoad(root);
  out.root = &root;

  engine::Text& badge = widgets::label(e, "AdvertisementBadge", &root, {60, 80, 200, 70}, "Ad", 40, kMuted, true);
  badge.align = engine::TextAlign::Left;
  widgets::anchor(badge.gameObject(), engine::AnchorX::Left, engine::AnchorY::Top);
  engine::Button& close = widgets::button(e, "CloseAdvertisement", &root, {780, 70, 240, 100},
                                          rewarded ? "Skip" : "Close", Color{0.3f, 0.32f, 0.42f, 1});
  widgets::anchor(close.gameObject(), engine::AnchorX::Right, engine::AnchorY::Top);
  close.addListener(std::move(onClose));

  engine::GameObject& card = widgets::panel(e, "", &root, {90, 420, 900, 1000}, kCard, 48);
  widgets::picture(e, "", &card, {300, 90, 300, 300}, rewarded ? engine::sprites::Video : engine::sprites::Trophy);
  widgets::label(e, "AdvertisementTitle", &card, {40, 430, 820, 110}, rewarded ? "Rewarded video" : "Test advert", 76,
                 {1, 1, 1, 1}, true);
  widgets::label(e, "AdvertisementMessage", &card, {60, 560, 780, 160},
                 rewarded ? "Watch to the end to collect your reward." : "Thanks for playing Slap Duel!", 44, kMuted);
  out.countdown = &widgets::label(e, "AdvertisementCountdown", &card, {40, 760, 820, 90},
                                  countdownText(rewarded, length), 56, kAccent, true);
  // The track and the fill share one rectangle; the track is made first so that the fill can cover
  // it.
  widgets::panel(e, "", &card, {100, 880, 700, 36}, kBarBack, 18);
  engine::GameObject& bar = widgets::panel(e, "AdvertisementProgress", &card, {100, 880, 700, 36}, kAccent, 18);
  out.progress = bar.getComponent<engine::Image>();
  out.progress->filled = true;
  out.progress->raycastTarget = false;
  out.progress->setFillAmount(0);
  return out;
}

void updateAdvertOverlay(bool rewarded, double secondsLeft, double length, engine::Text* countdown,
                         engine::Image* progress) {
  engine::fields::setText(countdown, countdownText(rewarded, secondsLeft));
  // The bar shows the share already played: with 2 of 5 seconds left, 1 - 2/5 gives 0.6. A length
  // of 0 leaves the bar as it is, since there is nothing to divide by.
  if (progress && length > 0) progress->setFillAmount(static_cast<float>(1.0 - secondsLeft / length));
}

engine::GameObject& buildBannerOverlay(engine::Engine& e, BannerPosition position, MaxAdSize size) {
  float w = 0, h = 0;
  bannerSize(size, w, h);
  const float W = engine::kReferenceWidth, H = engine::kReferenceHeight;
  // Starts centred on both axes, so each case below sets just the axis that leaves the middle. A
  // 960-pixel banner on a 1080-pixel screen starts at x = 60.
  float x = (W - w) / 2, y = (H - h) / 2;
  switch (position) {
    case BannerPosition::TopLeft:
      x = 0;
      y = 0;
      break;
    case BannerPosition::TopCenter: y = 0; break;
    case BannerPosition::TopRight:
      x = W - w;
      y = 0;
      break;
    case BannerPosition::Centered: break;
    case BannerPosition::BottomLeft:
      x = 0;
      y = H - h;
      break;
    case BannerPosition::BottomCenter: y = H - h; break;
    case BannerPosition::BottomRight:
      x = W - w;
      y = H - h;
      break;
  }
  engine::GameObject& root = widgets::panel(e, "AdBanner", nullptr, {x, y, w, h}, Color{0.95f, 0.95f, 0.97f, 1});
  // The banner keeps to the screen's edge (or middle) it was asked for.
  const bool left = x <= 0, right = !left && x + w >= W, top = y <= 0, bottom = !top && y + h >= H;
  // Fill is tested first because a full-width banner has x = 0 whatever position was asked for,
  // and would otherwise count as left.
  widgets::anchor(root,
                  w >= W  ? engine::AnchorX::Fill
                  : left  ? engine::AnchorX::Left
                  : right ? engine::AnchorX::Right
                          : engine::AnchorX::Center,
                  top      ? engine::AnchorY::Top
                  : bottom ? engine::AnchorY::Bottom
                           : engine::AnchorY::Middle);
  e.dontDestroyOnLoad(root);
  // The text is 45% of the height, up to 60: a 150-pixel banner would give 67.5 and so gets 60.
  widgets::label(e, "", &root, {0, 0, w, h}, "Test banner", std::fmin(h * 0.45f, 60.0f), Color{0.2f, 0.2f, 0.3f, 1},
                 true);
  return root;
}

}  // namespace platform
