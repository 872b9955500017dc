// The game in a desktop window: SDL2 makes the window, its OpenGL ES 3
// context and its events; the shared renderer draws the engine's objects and
// widgets as they are. Once open, every engine frame polls the window's
// events (FrameStart) and draws and presents the picture (Render).
#include "backend/backend.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "backend/desktop_haptics.h"
#include "backend/desktop_input.h"
#include "backend/renderer.h"
#include "backend/sound_bank.h"
#include "backend/viewport.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;
// As close to the start of the process as this program gets.
const Clock::time_point kProcessStart = Clock::now();

constexpr const char* kEventsHook = "backend.events";
constexpr const char* kDrawHook = "backend.draw";
constexpr long kCatchUpFrames = 30;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }
double cpuMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Mesa's EGL set-up and its software rasteriser (which compiles code for new
// drawing states as it meets them) keep small allocations that they never
// free; the bare SDL + GL floor program shows the same. They are not ours, so
// the sanitizer build's leak checker is told to skip what is allocated on
// this thread while the driver works: opening, drawing, closing. Everything
// of ours allocated there is owned by containers.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#else
  ~DriverAllocations() {}  // a guard like the other, doing nothing
#endif
};

class Desktop final : public Backend {
 public:
  ~Desktop() override { close(); }
  const char* name() const override { return "desktop"; }
  bool open(engine::Engine& engine, const BackendOptions& options, std::string& why) override;
  int run(engine::Engine& engine) override;
  int finish(engine::Engine& engine) override;
  bool capture(std::vector<std::uint8_t>& rgb, int& width, int& height) override;
  void close() override;

 private:
  bool fail(std::string& why, const std::string& reason) {
    why = reason;
    close();
    return false;
  }
  void updateView();
  void draw();
  void present();
  void openSound();
  void pollEvents();

  engine::Engine* engine_ = nullptr;
  BackendOptions options_;
  bool sdlVideo_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool vsync_ = false;
  Viewport view_;
  std::unique_ptr<Renderer> renderer_;
  SoundBank sound_;
  std::string audioDevice_;  // opened with the first frame
  Haptics haptics_;
  std::unique_ptr<DesktopInput> input_;

  // SLAPDUEL_TIMING=1 prints the start-up and per-frame figures that
  // bench/window_vs_floor.sh compares.
  bool timing_ = false;
  long presented_ = 0;
  // Start-up (ms since the process began): open() entered, the window, its
  // context and the renderer ready, the first frame's drawing begun.
  double openMs_ = 0, windowMs_ = 0, contextMs_ = 0, rendererMs_ = 0, firstDrawMs_ = 0;
  long countedFrom_ = 1;  // the frame the timed stretch starts at
  Clock::time_point firstPresent_;
  double firstCpu_ = 0;
};

void Desktop::updateView() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w != view_.drawableW || h != view_.drawableH) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    engine_->screen.setPixelRatio(ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f);
    engine_->screen.setSize(w, h);
    view_ = Viewport::fit(engine_->screen);
  }
}

void Desktop::draw() {
  updateView();
  renderer_->draw(*engine_, view_, input_->look());
}

void Desktop::present() {
  SDL_GL_SwapWindow(window_);
  // A swap that does not wait (no vsync, an offscreen surface) lets frames
  // pile up in the driver while a slow rasteriser catches up, each holding
  // its memory; now and then the game waits for the picture to catch up.
  if (!vsync_ && presented_ % kCatchUpFrames == kCatchUpFrames - 1) {
    glFinish();
    renderer_->caughtUp();
  }
  if (++presented_ == 1) {
    firstPresent_ = Clock::now();
    firstCpu_ = cpuMs();
    if (timing_) {
      std::printf("first_frame_ms=%.2f\n", msSince(kProcessStart));
      std::printf("startup open_ms=%.2f window_ms=%.2f ctx_ms=%.2f renderer_ms=%.2f draw_start_ms=%.2f\n", openMs_,
                  windowMs_, contextMs_, rendererMs_, firstDrawMs_);
    }
    openSound();
  }
}

// The sound opens once the first frame is up: the audio device is work the
// first picture need not wait for. Loops already going (the music) start as
// the bank comes in; the sounds are made after that.
void Desktop::openSound() {
  if (std::string silent; !sound_.open(silent, audioDevice_)) {
    engine::Log::info("No audio device: the game runs silent (" + silent + ")");
    return;
  }
  sound_.install(*engine_);
  sound_.startMaking();
}

void Desktop::pollEvents() {
  sound_.update();
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    if (ev.type == SDL_WINDOWEVENT &&
        (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_RESIZED))
      updateView();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    input_->handle(ev, view_, ww, wh);
  }
}

void onAppPause(bool paused, void* context) { static_cast<SoundBank*>(context)->setAppPaused(paused); }

bool Desktop::open(engine::Engine& engine, const BackendOptions& options, std::string& why) {
  close();
  openMs_ = msSince(kProcessStart);
  engine_ = &engine;
  options_ = options;
  const char* timing = std::getenv("SLAPDUEL_TIMING");
  timing_ = timing && *timing && *timing != '0';

  // A touch comes as a finger event plus a mouse event marked as made from
  // it; mice never pretend to be fingers. Android's back key arrives as a key.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  const DriverAllocations driverAllocations;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    why = SDL_GetError();
    engine_ = nullptr;
    return false;
  }
  sdlVideo_ = true;

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  window_ = SDL_CreateWindow("Slap Duel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!window_) return fail(why, SDL_GetError());
  SDL_SetWindowMinimumSize(window_, 90, 160);
  windowMs_ = msSince(kProcessStart);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return fail(why, std::string("no OpenGL ES 3 context: ") + SDL_GetError());
  contextMs_ = msSince(kProcessStart);
  // A measured or recorded run draws as fast as it can; play follows the display.
  vsync_ = options.frames == 0 && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync_) SDL_GL_SetSwapInterval(0);

  std::string error;
  renderer_ = Renderer::create(error);
  if (!renderer_) return fail(why, error);
  // SLAPDUEL_HIDE_COVERED=1 leaves undrawn what opaque UI covers, as the
  // browser does (its software WebGL shades every pixel it is given).
  if (const char* hide = std::getenv("SLAPDUEL_HIDE_COVERED"); hide && std::string(hide) == "1")
    renderer_->setHiding(true);
  // Mesa's rasteriser drops the work under opaque UI only while no depth
  // buffer is bound; the 3D view is drawn round an end card instead.
  renderer_->setDrawingRoundCovers(true);
  rendererMs_ = msSince(kProcessStart);
  input_ = std::make_unique<DesktopInput>(engine);
  input_->setPauseHandler(onAppPause, &sound_);
  updateView();

  haptics_.install(engine);
  // SLAPDUEL_AUDIO_DEVICE picks an output by its OpenAL name.
  const char* device = std::getenv("SLAPDUEL_AUDIO_DEVICE");
  audioDevice_ = device ? device : "";

  engine.ensureSystem(kEventsHook, engine::Phase::FrameStart, [this](engine::Engine&) { pollEvents(); });
  engine.ensureSystem(kDrawHook, engine::Phase::Render, [this](engine::Engine&) {
    const DriverAllocations driverAllocations;
    if (presented_ == 0) firstDrawMs_ = msSince(kProcessStart);
    draw();
    present();
  });
  return true;
}

int Desktop::run(engine::Engine& engine) {
  if (!window_) return 1;
  if (options_.frames > 0) return finish(engine);
  auto last = Clock::now();
  while (!engine.quitRequested()) {
    const auto start = Clock::now();
    const double dt = std::chrono::duration<double>(start - last).count();
    last = start;
    engine.stepMeasured(dt);
    // Without a paced swap, keep to about 60 frames a second; in the
    // background, far fewer.
    const double budget = input_->appPaused() ? 0.1 : 1.0 / 60.0;
    const double spent = std::chrono::duration<double>(Clock::now() - start).count();
    if ((!vsync_ || input_->appPaused()) && spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
  return 0;
}

int Desktop::finish(engine::Engine& engine) {
  if (!window_) return 1;
  // After a script the timing covers only these last frames: a benchmark
  // plays its way to a screen, then measures that screen.
  if (timing_ && presented_ > 0) {
    glFinish();
    firstPresent_ = Clock::now();
    firstCpu_ = cpuMs();
    countedFrom_ = presented_;
  }
  for (int i = 0; i < options_.frames && !engine.quitRequested(); ++i) engine.step(1.0 / 60.0);
  if (!options_.screenshot.empty() && !saveScreenshot(*this, options_.screenshot)) return 1;
  return 0;
}

bool Desktop::capture(std::vector<std::uint8_t>& rgb, int& width, int& height) {
  if (!window_ || !renderer_) return false;
  const DriverAllocations driverAllocations;
  draw();
  width = view_.drawableW;
  height = view_.drawableH;
  Renderer::readPixels(width, height, rgb);
  return true;
}

void Desktop::close() {
  if (!sdlVideo_) return;
  const DriverAllocations driverAllocations;
  if (timing_ && presented_ > countedFrom_) {
    glFinish();  // the frames' drawing is part of their cost, as the floor program counts it
    const double ms = msSince(firstPresent_), cpu = cpuMs() - firstCpu_;
    const double n = static_cast<double>(presented_ - countedFrom_);
    std::printf("frames=%ld total_ms=%.2f per_frame_ms=%.3f cpu_ms_per_frame=%.3f\n", presented_ - countedFrom_ + 1,
                msSince(kProcessStart), ms / n, cpu / n);
    std::fflush(stdout);
  }
  if (engine_) {
    engine_->removeSystem(kEventsHook);
    engine_->removeSystem(kDrawHook);
    engine_->audio().setPlayer({});
    engine_->device().setVibrateHandler(nullptr);
  }
  sound_.close();
  haptics_.close();
  renderer_.reset();  // while its GL context still exists
  input_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
  engine_ = nullptr;
  presented_ = 0;
  countedFrom_ = 1;
  view_ = {};
  sdlVideo_ = false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace

std::unique_ptr<Backend> makeWindowed() { return std::make_unique<Desktop>(); }

}  // namespace backend
