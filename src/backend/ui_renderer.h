#pragma once
// The UI pass: every shown object with a RectTransform, parents before
// children, drawn over the 3D view: panels and pictures (Image), sliders,
// buttons with their pressed and disabled looks (a Button's normalColor tints
// the Image on its object), labels, control-group
// opacity, and the keyboard focus ring.
#include <cstdint>
#include <set>
#include <string>

#include "backend/picture_cache.h"
#include "backend/text_cache.h"
#include "backend/ui_painter.h"
#include "backend/viewport.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace backend {

struct PointerLook {
  std::uint64_t heldButton = 0;     // object id of the button under a held pointer
  std::uint64_t focusedButton = 0;  // object id of the keyboard focus
};

class UiRenderer {
 public:
  UiRenderer(UiPainter& painter, TextCache* text, TextureAtlas& atlas)
      : painter_(painter), text_(text), pictures_(atlas) {}
  // Lays out the frame's UI (labels and pictures reach their textures) and
  // returns what its full-screen dims do to the 3D view drawn before it.
  const UiDim& gather(const engine::Engine& engine, const Viewport& view, const PointerLook& look);
  // Draws what gather() laid out, over the 3D view.
  void present(const Viewport& view);

 private:
  void node(const engine::GameObject& o, float alpha, bool groupInteractable, bool dimmed);
  // The picture in the largest square of `r`, centred; clipped at `clipRight` pixels.
  void drawPicture(const engine::Rect& r, Picture pic, const engine::Color& tint, const engine::Color& accent,
                   float clipRight = 1e9f);
  UiPainter& painter_;
  TextCache* text_;
  PictureCache pictures_;
  const engine::Engine* engine_ = nullptr;
  const Viewport* view_ = nullptr;
  PointerLook look_;
  std::set<std::string> unknownSprites_;
};

}  // namespace backend
