// The null backend: no window, no audio device, nothing drawn. The engine's
// frames run exactly as the driver or the options ask, as fast as the
// machine allows.
#include "backend/backend.h"
#include "engine/engine.h"

namespace backend {
namespace {

class Headless final : public Backend {
 public:
  const char* name() const override { return "headless"; }
  bool open(engine::Engine&, const BackendOptions& options, std::string&) override {
    frames_ = options.frames;
    return true;
  }
  int run(engine::Engine& engine) override {
    engine.runFrames(frames_);
    return 0;
  }
  int finish(engine::Engine&) override { return 0; }
  bool capture(std::vector<std::uint8_t>&, int&, int&) override { return false; }
  void close() override {}

 private:
  int frames_ = 0;
};

}  // namespace

std::unique_ptr<Backend> makeHeadless() { return std::make_unique<Headless>(); }

}  // namespace backend
