#pragma once
// What a shown advert and a banner look like: plain engine widgets, so any
// backend draws them like the rest of the UI.
#include <functional>

#include "platform/ad_sdk.h"

namespace engine {
class Engine;
class GameObject;
class Text;
class Image;
}  // namespace engine

namespace platform {

struct AdvertOverlay {
  engine::GameObject* root = nullptr;  // "Advertisement", persistent, full screen
  engine::Text* countdown = nullptr;
  engine::Image* progress = nullptr;
};

// The full-screen advert with its countdown and its close control "CloseAdvertisement".
AdvertOverlay buildAdvertOverlay(engine::Engine& e, bool rewarded, double length, std::function<void()> onClose);
void updateAdvertOverlay(bool rewarded, double secondsLeft, double length, engine::Text* countdown,
                         engine::Image* progress);

// A banner "AdBanner" at its anchor, in its size.
engine::GameObject& buildBannerOverlay(engine::Engine& e, BannerPosition position, MaxAdSize size);

}  // namespace platform
