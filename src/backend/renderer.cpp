#include "backend/renderer.h"

#include <GLES3/gl3.h>

#include "backend/gl_program.h"
#include "backend/text_cache.h"
#include "backend/texture_atlas.h"
#include "backend/ui_painter.h"
#include "backend/world_renderer.h"
#include "engine/log.h"

namespace backend {

Renderer::Renderer() = default;

// GL objects go in this order, while their context still exists.
Renderer::~Renderer() {
  ui_.reset();
  text_.reset();
  atlas_.reset();
  painter_.reset();
  world_.reset();
}

std::unique_ptr<Renderer> Renderer::create(std::string& error) {
  std::unique_ptr<Renderer> r(new Renderer());
  // Every program is handed to the driver before any is waited for, so that
  // it may build them all at once (a browser's GPU process does, while the
  // page goes on).
  WorldRenderer::startShaders();
  UiPainter::startShaders();
  std::string why;
  r->world_ = WorldRenderer::create(why);
  if (!r->world_) {
    dropStartedPrograms();
    error = "3D shaders: " + why;
    return nullptr;
  }
  r->painter_ = UiPainter::create(why);
  dropStartedPrograms();
  if (!r->painter_) {
    error = "UI shaders: " + why;
    return nullptr;
  }
  r->atlas_ = std::make_unique<TextureAtlas>();
  r->text_ = std::make_unique<TextCache>(*r->atlas_);
  if (!r->text_->open(why)) {
    engine::Log::warning("No font for labels (" + why + ")");
    r->text_.reset();
  }
  r->ui_ = std::make_unique<UiRenderer>(*r->painter_, r->text_.get(), *r->atlas_);
  return r;
}

void Renderer::draw(const engine::Engine& engine, const Viewport& view, const PointerLook& look) {
  // Bars round the layout, when the framebuffer's shape differs from it.
  if (view.x >= 0.5f || view.y >= 0.5f) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, view.drawableW, view.drawableH);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // The UI is laid out first: a see-through panel over the whole screen is
  // not blended over the 3D view but darkens its colours as they are drawn.
  const UiDim& beneath = ui_->gather(engine, view, look);
  if (painter_->hiding())
    world_->draw(engine, view, beneath, painter_->cover(), [this] { painter_->hideUnder(); });
  else
    world_->draw(engine, view, beneath, painter_->cover());
  ui_->present(view);
  atlas_->frameIssued();
}

void Renderer::caughtUp() { atlas_->caughtUp(); }

void Renderer::setHiding(bool on) { painter_->setHiding(on); }

void Renderer::setDrawingRoundCovers(bool on) { painter_->setCovering(on); }

void Renderer::readPixels(int width, int height, std::vector<std::uint8_t>& rgb) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  rgb.resize(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {  // GL's rows start at the bottom
    // For height 3, output row 0 is read from GL row 2.
    const std::uint8_t* src = &rgba[static_cast<std::size_t>(height - 1 - y) * width * 4];
    std::uint8_t* dst = &rgb[static_cast<std::size_t>(y) * width * 3];
    for (int x = 0; x < width; ++x) {
      dst[3 * x] = src[4 * x];
      dst[3 * x + 1] = src[4 * x + 1];
      dst[3 * x + 2] = src[4 * x + 2];
    }
  }
}

}  // namespace backend
