#include "engine/screen.h"

#include <algorithm>

namespace engine {

void Screen::setSize(int widthPx, int heightPx) {
  // At least one pixel each way keeps the scale above zero, and the conversions divide by it.
  width_ = std::max(1, widthPx);
  height_ = std::max(1, heightPx);
  update();
}

void Screen::setSafeArea(Insets pixels) {
  insets_ = {std::max(0.0f, pixels.top), std::max(0.0f, pixels.bottom), std::max(0.0f, pixels.left),
             std::max(0.0f, pixels.right)};
  update();
}

void Screen::setPixelRatio(float ratio) { ratio_ = ratio > 0.1f && ratio < 10.0f ? ratio : 1.0f; }

bool Screen::tooSmallSideways() const {
  // A hair of slack, so that exactly 360 CSS px counts as enough.
  return width_ > height_ && cssScale() < kLeastReadableCssScale * 0.995f;
}

void Screen::update() {
  // Insets that leave less than half the screen are a mistake of the caller:
  // the safe area never shrinks below that.
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  // A left inset of 400 on a 1000 pixel wide screen is cut to 250.
  insets_.left = std::min(insets_.left, w * 0.25f);
  insets_.right = std::min(insets_.right, w * 0.25f);
  insets_.top = std::min(insets_.top, h * 0.25f);
  insets_.bottom = std::min(insets_.bottom, h * 0.25f);
  const float safeW = w - insets_.left - insets_.right, safeH = h - insets_.top - insets_.bottom;
  // The tighter direction decides: 1080 x 2400 with a top inset of 120 gives min(1, 2280 / 1920) =
  // 1, so safeArea() starts at y = 120 and is 2280 high.
  scale_ = std::min(safeW / kReferenceWidth, safeH / kReferenceHeight);
}

Rect Screen::canvas() const {
  return {0, 0, static_cast<float>(width_) / scale_, static_cast<float>(height_) / scale_};
}

Rect Screen::safeArea() const {
  const Rect c = canvas();
  const float l = insets_.left / scale_, t = insets_.top / scale_;
  return {l, t, c.w - l - insets_.right / scale_, c.h - t - insets_.bottom / scale_};
}

Rect Screen::toPixels(const Rect& u) const { return {u.x * scale_, u.y * scale_, u.w * scale_, u.h * scale_}; }

void Screen::toUnits(float px, float py, float& x, float& y) const {
  x = px / scale_;
  y = py / scale_;
}

}  // namespace engine
