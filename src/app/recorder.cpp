#include "app/recorder.h"

#include "app/state.h"
#include "engine/engine.h"
#include "engine/input_tape.h"

namespace app {
namespace {
constexpr const char* kFrameHook = "replay.record";
}

Recorder::~Recorder() { stop(); }

bool Recorder::start(engine::Engine& e, const std::string& path, const ReplayStart& start, std::string& error) {
  stop();
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "cannot write the recording " + path;
    return false;
  }
  writeReplayStart(out_, start);
  engine_ = &e;
  engine::InputTape::setListener(e, [this](const engine::InputEvent& ev) { writeReplayInput(out_, ev); });
  // Frames of another length than the headless 1/60 s (a window plays in
  // real time) are written down, so that the replay runs the same frames.
  e.ensureSystem(kFrameHook, engine::Phase::FrameStart, [this](engine::Engine& eng) {
    if (eng.frameSeconds() != 1.0 / 60.0) writeReplayFrameSeconds(out_, eng.frameCount(), eng.frameSeconds());
  });
  return true;
}

bool Recorder::finish(engine::Engine& e) {
  if (!engine_) return true;
  writeReplayEnd(out_, e.frameCount(), state_.build(e).dump());
  const bool ok = static_cast<bool>(out_);
  stop();
  return ok;
}

void Recorder::stop() {
  if (!engine_) return;
  engine::InputTape::setListener(*engine_, nullptr);
  engine_->removeSystem(kFrameHook);
  engine_ = nullptr;
  out_.close();
}

}  // namespace app
