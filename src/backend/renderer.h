#pragma once
// The picture of the game, shared by every platform that draws: the 3D view,
// then the UI with its labels and pictures, into the layout's place in the
// framebuffer, with bars round it when the shapes differ. OpenGL ES 3 only
// (WebGL 2 in the browser): the platform makes the context current and
// presents the result.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/ui_renderer.h"
#include "backend/viewport.h"

namespace engine {
class Engine;
}

namespace backend {

class WorldRenderer;
class UiPainter;
class TextCache;
class TextureAtlas;

class Renderer {
 public:
  // Null with the reason when the shaders do not build. Without a usable
  // font, labels are left out with one warning.
  static std::unique_ptr<Renderer> create(std::string& error);
  ~Renderer();

  void draw(const engine::Engine& engine, const Viewport& view, const PointerLook& look);
  // The platform waited for the driver to draw every frame issued so far.
  void caughtUp();
  // What opaque UI covers is left undrawn (see UiPainter::setHiding): for a
  // rasteriser that does not drop covered work by itself.
  void setHiding(bool on);
  // The 3D view is drawn round large opaque UI, and its shapes wholly under
  // that are left out (see UiCover): for Mesa's rasteriser, which cannot drop
  // covered work by itself while a depth buffer is bound.
  void setDrawingRoundCovers(bool on);
  // The framebuffer as drawn: RGB, top row first.
  static void readPixels(int width, int height, std::vector<std::uint8_t>& rgb);

 private:
  Renderer();
  std::unique_ptr<WorldRenderer> world_;
  std::unique_ptr<UiPainter> painter_;
  std::unique_ptr<TextureAtlas> atlas_;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<UiRenderer> ui_;
};

}  // namespace backend
