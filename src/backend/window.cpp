#include "backend/window.h"

#include <SDL2/SDL.h>
#include <GLES3/gl3.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "backend/haptics.h"
#include "backend/input_router.h"
#include "backend/png_writer.h"
#include "backend/sound_bank.h"
#include "backend/text_cache.h"
#include "backend/ui_painter.h"
#include "backend/ui_renderer.h"
#include "backend/viewport.h"
#include "backend/world_renderer.h"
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
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu";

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

struct Window {
  engine::Engine* engine = nullptr;
  WindowOptions options;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool vsync = false;
  Viewport view;
  std::unique_ptr<WorldRenderer> world;
  std::unique_ptr<UiPainter> painter;
  std::unique_ptr<TextCache> text;
  std::unique_ptr<UiRenderer> ui;
  SoundBank sound;
  Haptics haptics;
  std::unique_ptr<InputRouter> input;

  // SLAPDUEL_TIMING=1 prints the start-up and per-frame figures that
  // bench/window_vs_floor.sh compares.
  bool timing = false;
  long presented = 0;
  Clock::time_point firstPresent;
  double firstCpu = 0;

  void updateView() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    if (w != view.drawableW || h != view.drawableH) {
      engine->screen.setSize(w, h);
      view = Viewport::fit(engine->screen);
    }
  }

  void draw() {
    updateView();
    // Bars round the layout, when the window's shape differs from it.
    if (view.x >= 0.5f || view.y >= 0.5f) {
      glDisable(GL_SCISSOR_TEST);
      glViewport(0, 0, view.drawableW, view.drawableH);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    world->draw(*engine, view);
    ui->draw(*engine, view, input->look());
  }

  void present() {
    SDL_GL_SwapWindow(window);
    if (++presented == 1) {
      sound.startMaking();
      firstPresent = Clock::now();
      firstCpu = cpuMs();
      if (timing) std::printf("first_frame_ms=%.2f\n", msSince(kProcessStart));
    }
  }

  void pollEvents() {
    sound.update();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_WINDOWEVENT &&
          (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_RESIZED))
        updateView();
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window, &ww, &wh);
      input->handle(ev, view, ww, wh);
    }
  }
};

std::unique_ptr<Window>& current() {
  static std::unique_ptr<Window> w;
  return w;
}

void onAppPause(bool paused, void* context) { static_cast<Window*>(context)->sound.setAppPaused(paused); }

bool fail(std::string& why, const std::string& reason) {
  why = reason;
  close();
  return false;
}

}  // namespace

bool open(engine::Engine& engine, const WindowOptions& options, std::string& why) {
  close();
  auto w = std::make_unique<Window>();
  w->engine = &engine;
  w->options = options;
  const char* timing = std::getenv("SLAPDUEL_TIMING");
  w->timing = timing && *timing && *timing != '0';

  // A touch comes as a finger event plus a mouse event marked as made from
  // it; mice never pretend to be fingers. Android's back key arrives as a key.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  const DriverAllocations driverAllocations;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    why = SDL_GetError();
    return false;
  }
  current() = std::move(w);
  Window& win = *current();

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  win.window = SDL_CreateWindow("Slap Duel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!win.window) return fail(why, SDL_GetError());
  SDL_SetWindowMinimumSize(win.window, 90, 160);
  win.context = SDL_GL_CreateContext(win.window);
  if (!win.context) return fail(why, std::string("no OpenGL ES 3 context: ") + SDL_GetError());
  // A measured or recorded run draws as fast as it can; play follows the display.
  win.vsync = options.frames == 0 && SDL_GL_SetSwapInterval(1) == 0;
  if (!win.vsync) SDL_GL_SetSwapInterval(0);

  std::string error;
  win.world = WorldRenderer::create(error);
  if (!win.world) return fail(why, "3D shaders: " + error);
  win.painter = UiPainter::create(error);
  if (!win.painter) return fail(why, "UI shaders: " + error);
  win.text = std::make_unique<TextCache>();
  if (!win.text->open(kFontDir, error)) {
    engine::Log::warning("No font for labels (" + error + "): install fonts-dejavu-core");
    win.text.reset();
  }
  win.ui = std::make_unique<UiRenderer>(*win.painter, win.text.get());
  win.input = std::make_unique<InputRouter>(engine);
  win.input->setPauseHandler(onAppPause, &win);
  win.updateView();

  if (std::string silent; !win.sound.open(silent))
    engine::Log::info("No audio device: the game runs silent (" + silent + ")");
  else
    win.sound.install();
  win.haptics.install(engine);

  engine.ensureSystem(kEventsHook, engine::Phase::FrameStart, [](engine::Engine&) {
    if (auto& w = current()) w->pollEvents();
  });
  engine.ensureSystem(kDrawHook, engine::Phase::Render, [](engine::Engine&) {
    if (auto& w = current()) {
      const DriverAllocations driverAllocations;
      w->draw();
      w->present();
    }
  });
  return true;
}

bool isOpen() { return current() != nullptr; }

void stepFrame(engine::Engine& engine) { engine.step(1.0 / 60.0); }

int run(engine::Engine& engine) {
  Window* w = current().get();
  if (!w) return 1;
  const int frames = w->options.frames;
  if (frames > 0) {
    for (int i = 0; i < frames && !engine.quitRequested(); ++i) engine.step(1.0 / 60.0);
    if (!w->options.screenshot.empty() && !saveScreenshot(w->options.screenshot)) return 1;
    return 0;
  }
  auto last = Clock::now();
  while (!engine.quitRequested()) {
    const auto start = Clock::now();
    const double dt = std::chrono::duration<double>(start - last).count();
    last = start;
    engine.step(dt < 0.0005 ? 0.0005 : dt > 0.1 ? 0.1 : dt);
    // Without a paced swap, keep to about 60 frames a second; in the
    // background, far fewer.
    const double budget = w->input->appPaused() ? 0.1 : 1.0 / 60.0;
    const double spent = std::chrono::duration<double>(Clock::now() - start).count();
    if ((!w->vsync || w->input->appPaused()) && spent < budget)
      SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
  return 0;
}

bool capture(std::vector<std::uint8_t>& rgb, int& width, int& height) {
  Window* w = current().get();
  if (!w) return false;
  const DriverAllocations driverAllocations;
  w->draw();
  width = w->view.drawableW;
  height = w->view.drawableH;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  rgb.resize(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {  // GL's rows start at the bottom
    const std::uint8_t* src = &rgba[static_cast<std::size_t>(height - 1 - y) * width * 4];
    std::uint8_t* dst = &rgb[static_cast<std::size_t>(y) * width * 3];
    for (int x = 0; x < width; ++x) {
      dst[3 * x] = src[4 * x];
      dst[3 * x + 1] = src[4 * x + 1];
      dst[3 * x + 2] = src[4 * x + 2];
    }
  }
  return true;
}

bool saveScreenshot(const std::string& path) {
  std::vector<std::uint8_t> rgb;
  int w = 0, h = 0;
  if (!capture(rgb, w, h)) {
    engine::Log::error("Cannot take a screenshot: the window is not open");
    return false;
  }
  if (!writePng(path, w, h, rgb)) {
    engine::Log::error("Cannot write the screenshot " + path);
    return false;
  }
  return true;
}

void close() {
  std::unique_ptr<Window>& cur = current();
  if (!cur) return;
  const DriverAllocations driverAllocations;
  Window& w = *cur;
  if (w.timing && w.presented > 1) {
    const double ms = msSince(w.firstPresent), cpu = cpuMs() - w.firstCpu;
    const double n = static_cast<double>(w.presented - 1);
    std::printf("frames=%ld total_ms=%.2f per_frame_ms=%.3f cpu_ms_per_frame=%.3f\n", w.presented,
                msSince(kProcessStart), ms / n, cpu / n);
    std::fflush(stdout);
  }
  if (w.engine) {
    w.engine->removeSystem(kEventsHook);
    w.engine->removeSystem(kDrawHook);
  }
  engine::Audio::setPlayer({});
  engine::Device::setVibrateHandler(nullptr);
  w.sound.close();
  w.haptics.close();
  // GL objects go while their context still exists.
  w.ui.reset();
  w.text.reset();
  w.painter.reset();
  w.world.reset();
  if (w.context) SDL_GL_DeleteContext(w.context);
  if (w.window) SDL_DestroyWindow(w.window);
  cur.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace backend
