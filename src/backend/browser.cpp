// The game on a web page: emscripten's html5 API gives the canvas, its
// WebGL 2 context (OpenGL ES 3 for the shared renderer), touches, mouse,
// keys and the page's visibility; the browser's animation frames drive the
// engine's loop. The page (web/page/index.html) loads the game and passes the
// command line; the data folder lives in the browser's storage.
#include <GLES3/gl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "backend/backend.h"
#include "backend/browser_input.h"
#include "backend/browser_storage.h"
#include "backend/renderer.h"
#include "backend/sound_bank.h"
#include "backend/viewport.h"
#include "engine/announcements.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui.h"

namespace backend {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kEventsHook = "backend.events";
constexpr const char* kDrawHook = "backend.draw";

// ?bench=N on the page: after N frames print the timing figures (as the
// bench/ comparison reads them) and tell the page. With &at=end the count
// waits for the page to play to an end panel and call slapduel_bench_start.
// clang-format off
EM_JS(int, slapduel_bench_frames, (), {
  var v = new URLSearchParams(location.search).get('bench');
  return (!v || isNaN(+v)) ? 0 : Math.max(0, +v | 0);
});
// clang-format on
// ?speed=N on the page, for the browser tests: each animation frame plays N
// frames of game time (whole numbers 1 to 16), so that a test need not wait
// out the splash, the duel's intro and every turn in real time. With
// ?speed=0 the game's clock stands still and moves only when the test runs
// frames itself (slapduel_frames), as the driver's `frames` does: a test can
// look at a card that shows for a second and a half at its leisure.
// clang-format off
EM_JS(int, slapduel_speed, (), {
  var q = new URLSearchParams(location.search).get('speed');
  var v = (q === null || q === "") ? NaN : +q;
  return (v >= 0 && v <= 16) ? (v | 0) : 1;
});
// clang-format on
// clang-format off
EM_JS(int, slapduel_bench_waits, (), { return new URLSearchParams(location.search).get('at') ? 1 : 0; });
// clang-format on
// clang-format off
EM_JS(double, slapduel_time_of, (const char* what), {
  var t = Module['slapduelTimes'];
  return t ? (t[UTF8ToString(what)] || 0) : 0;
});
// clang-format on
// clang-format off
EM_JS(int, slapduel_has_webgl2, (), { return typeof WebGL2RenderingContext !== 'undefined' ? 1 : 0; });
// clang-format on
// clang-format off
EM_JS(int, slapduel_take_back_presses, (), {
  var n = Module['slapduelBackPresses'] | 0;
  Module['slapduelBackPresses'] = 0;
  return n;
});
// clang-format on
// clang-format off
EM_JS(void, slapduel_page_event, (const char* what, const char* detail), {
  if (Module['onGameEvent']) Module['onGameEvent'](UTF8ToString(what), UTF8ToString(detail));
});
// clang-format on

void onAppPause(bool paused, void* sound) { static_cast<SoundBank*>(sound)->setAppPaused(paused); }

class Browser;
Browser*& shownPage() {
  static Browser* page = nullptr;
  return page;
}

class Browser final : public Backend {
 public:
  // Where the shown object `name` is drawn, in CSS pixels of the canvas, as
  // "[x, y, w, h]"; "null" when no such object is shown.
  std::string rectOf(const std::string& name) const;
  // The scene and the buttons a finger can press now, as one line of JSON.
  std::string touchableLine() const;
  // The name of the button the keyboard is on, or "".
  std::string focusName() const;
  // The page is going away (hidden, put in the back-forward cache, closed, or
  // handed to another tab): the game leaves as it does in the background,
  // saving what it holds before this returns.
  void leave();
  const BackendOptions& options() const { return options_; }

  ~Browser() override { close(); }
  const char* name() const override { return "browser"; }
  bool open(engine::Engine& engine, const BackendOptions& options, std::string& why) override;
  int run(engine::Engine& engine) override;
  int finish(engine::Engine& engine) override;
  bool capture(std::vector<std::uint8_t>& rgb, int& width, int& height) override;
  void close() override;

 private:
  static void tick(void* self) { static_cast<Browser*>(self)->frame(); }
  static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self);
  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self);
  static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self);
  static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);

  bool fail(std::string& why, const std::string& reason) {
    why = reason;
    slapduel_page_event("noDisplay", reason.c_str());
    close();
    return false;
  }
  void frame();
  void updateView();
  void draw();
  void presented();
  void pollEvents();
  void benchFrame();
  void openSound();
  bool makeRenderer();
  bool cannotShow(const std::string& reason);
  // CSS pixels of the canvas to framebuffer pixels.
  float toDrawable() const { return cssW_ > 0 ? static_cast<float>(view_.drawableW) / static_cast<float>(cssW_) : 1; }

  engine::Engine* engine_ = nullptr;
  BackendOptions options_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  double cssW_ = 0, cssH_ = 0;
  Viewport view_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<BrowserInput> input_;
  SoundBank sound_;
  BrowserStorage storage_;
  bool hidden_ = false;
  bool failed_ = false;  // no context or no renderer: nothing is drawn
  double lastMs_ = 0;

  long presented_ = 0;
  std::uint64_t spoken_ = 0;  // the last announcement handed to the page
  int benchFrames_ = 0;
  int speed_ = 1;  // game frames per animation frame
  double firstMs_ = 0, workMs_ = 0;
  // Start-up: open() entered, the first frame begun, its drawing begun, the
  // WebGL context asked for and made, the renderer ready.
  double openMs_ = 0, firstStepMs_ = 0, firstDrawMs_ = 0, contextStartMs_ = 0, contextMs_ = 0, rendererMs_ = 0;
  // The measured stretch: from frame benchFrom_ (0: not started yet) on.
  long benchFrom_ = 0;
  double benchStartMs_ = 0, benchWorkMs_ = 0;

 public:
  // Runs `n` frames of 1/60 s now, as the driver does.
  void runFrames(int n) {
    if (engine_) engine_->runFrames(n);
  }
  // Starts the measured stretch at the next frame.
  void startBench() {
    if (benchFrames_ > 0 && benchFrom_ == 0) benchFrom_ = -1;
  }
};

void Browser::updateView() {
  double w = 0, h = 0;
  emscripten_get_element_css_size(kCanvas, &w, &h);
  if (w < 1 || h < 1) return;
  // Crisp on high-density screens up to three device pixels per page pixel,
  // as far as phones go.
  const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, 3.0);
  const int pw = static_cast<int>(std::lround(w * ratio)), ph = static_cast<int>(std::lround(h * ratio));
  cssW_ = w;
  cssH_ = h;
  if (pw == view_.drawableW && ph == view_.drawableH) return;
  emscripten_set_canvas_element_size(kCanvas, pw, ph);
  engine_->screen.setPixelRatio(static_cast<float>(ratio));
  engine_->screen.setSize(pw, ph);  // the layout fills the phone's own shape
  view_ = Viewport::fit(engine_->screen);
}

void Browser::draw() { renderer_->draw(*engine_, view_, input_->look()); }

// A 1-pixel readback returns once the GPU has run every command before it:
// the first and the last measured frame end with it, so that they are really
// drawn when their time is taken.
void waitForGpu() {
  std::uint8_t px[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
}

void Browser::presented() {
  ++presented_;
  if (presented_ == 1) {
    waitForGpu();
    firstMs_ = emscripten_get_now();
    std::printf("first_frame_ms=%.2f\n", firstMs_);
    // Where the time before the first frame went (ms since navigation began).
    std::printf(
        "startup script_ms=%.2f main_ms=%.2f open_ms=%.2f frame_ms=%.2f draw_start_ms=%.2f ctx_start_ms=%.2f "
        "ctx_ms=%.2f renderer_ms=%.2f\n",
        slapduel_time_of("script_ms"), slapduel_time_of("main_ms"), openMs_, firstStepMs_, firstDrawMs_,
        contextStartMs_, contextMs_, rendererMs_);
    std::printf("canvas css=%.0fx%.0f dpr=%.3f canvas=%dx%d\n", cssW_, cssH_, emscripten_get_device_pixel_ratio(),
                view_.drawableW, view_.drawableH);
    openSound();
    slapduel_page_event("firstFrame", "");
  }
  if (benchFrames_ > 0) benchFrame();
}

// The sound opens once the first frame is up: making the browser's audio
// context is work the first picture need not wait for. Loops already going
// (the music) start as the bank comes in; the sounds are made after that.
void Browser::openSound() {
  // The page unlocks the browser's audio at the first touch (web/pre.js).
  if (std::string silent; !sound_.open(silent)) {
    engine::Log::info("No audio in this browser: the game runs silent (" + silent + ")");
    return;
  }
  sound_.install(*engine_);
  sound_.startMaking();
}

void Browser::benchFrame() {
  if (benchFrom_ < 0) {  // the page asked: this frame is the stretch's first
    waitForGpu();
    benchFrom_ = presented_;
    benchStartMs_ = emscripten_get_now();
    benchWorkMs_ = workMs_;
    return;
  }
  if (benchFrom_ == 0 && presented_ == 1) {
    if (slapduel_bench_waits()) return;
    benchFrom_ = 1;
    benchStartMs_ = firstMs_;
    benchWorkMs_ = 0;
  }
  if (benchFrom_ <= 0 || presented_ - benchFrom_ + 1 != benchFrames_) return;
  waitForGpu();
  const double now = emscripten_get_now();
  const double n = benchFrames_ > 1 ? static_cast<double>(benchFrames_ - 1) : 1;
  std::printf("frames=%d total_ms=%.2f per_frame_ms=%.3f work_ms=%.3f\n", benchFrames_, now, (now - benchStartMs_) / n,
              (workMs_ - benchWorkMs_) / n);
  std::fflush(stdout);
  slapduel_page_event("benchDone", "");
}

void Browser::pollEvents() {
  sound_.update();
  storage_.poll();
  for (int n = slapduel_take_back_presses(); n > 0; --n) input_->back();
  updateView();
}

void Browser::frame() {
  const double now = emscripten_get_now();
  if (firstStepMs_ == 0) firstStepMs_ = now;
  const double dt = lastMs_ > 0 ? (now - lastMs_) / 1000.0 : 1.0 / 60.0;
  lastMs_ = now;
  for (int i = 0; i < speed_ && !engine_->quitRequested(); ++i) engine_->stepMeasured(dt);
  // What the game said, to the page's live region.
  for (const engine::Announcement& a : engine_->announcements().since(spoken_)) {
    slapduel_page_event("say", a.text.c_str());
    spoken_ = a.serial;
  }
  if (engine_->quitRequested()) {
    emscripten_cancel_main_loop();
    // The keys go back to the page: its closed page is worked with Tab and Enter.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    slapduel_page_event("quit", "");
  }
}

EM_BOOL Browser::onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto& b = *static_cast<Browser*>(self);
  const float k = b.toDrawable();
  const double now = emscripten_get_now();
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const float x = static_cast<float>(t.targetX) * k, y = static_cast<float>(t.targetY) * k;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
      b.input_->touch(TouchPhase::Start, t.identifier, x, y, now, b.view_);
    else if (type == EMSCRIPTEN_EVENT_TOUCHEND)
      b.input_->touch(TouchPhase::End, t.identifier, x, y, now, b.view_);
    else if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
      b.input_->touch(TouchPhase::Cancel, t.identifier, x, y, now, b.view_);
  }
  // Handled: no mouse events made up from it, no scrolling, no zoom.
  return EM_TRUE;
}

EM_BOOL Browser::onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto& b = *static_cast<Browser*>(self);
  if (e->button != 0) return EM_FALSE;
  const float k = b.toDrawable();
  const float x = static_cast<float>(e->targetX) * k, y = static_cast<float>(e->targetY) * k;
  const double now = emscripten_get_now();
  b.input_->mouse(type == EMSCRIPTEN_EVENT_MOUSEDOWN, x, y, now, b.view_);
  return EM_TRUE;
}

EM_BOOL Browser::onKey(int, const EmscriptenKeyboardEvent* e, void* self) {
  if (e->repeat) return EM_FALSE;
  return static_cast<Browser*>(self)->input_->key(e->code, e->shiftKey != 0) ? EM_TRUE : EM_FALSE;
}

EM_BOOL Browser::onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  auto& b = *static_cast<Browser*>(self);
  const bool hidden = e->hidden != 0;
  if (hidden == b.hidden_ || !b.engine_) return EM_FALSE;
  b.hidden_ = hidden;
  // A hidden page gets no animation frames: the pause is told at once, and
  // the clock starts afresh on the way back so that the time away is not
  // played as one long frame.
  b.input_->setHidden(hidden);
  b.lastMs_ = 0;
  return EM_FALSE;
}

void Browser::leave() {
  if (hidden_ || !engine_) return;
  hidden_ = true;
  input_->setHidden(true);
  lastMs_ = 0;
}

std::string Browser::rectOf(const std::string& name) const {
  if (!engine_ || cssW_ <= 0) return "null";
  for (auto& o : engine_->objects()) {
    if (o->destroying() || o->name != name || !o->activeInHierarchy()) continue;
    auto* rt = o->getComponent<engine::RectTransform>();
    if (!rt) continue;
    const engine::Rect px = view_.toPixels(rt->worldRect());
    const float k = toDrawable();
    char out[128];
    std::snprintf(out, sizeof out, "[%.1f, %.1f, %.1f, %.1f]", px.x / k, px.y / k, px.w / k, px.h / k);
    return out;
  }
  return "null";
}

// A JSON string of `text`.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", c);
      out += esc;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Browser::touchableLine() const {
  if (!engine_) return "{}";
  std::string names;
  for (const engine::Button* b : engine_->uiInput().touchable()) {
    if (b->gameObject().name.empty()) continue;
    names += (names.empty() ? "" : ",") + quoted(b->gameObject().name);
  }
  return "{\"scene\":" + quoted(engine_->activeScene()) + ",\"touchable\":[" + names + "]}";
}

std::string Browser::focusName() const {
  const std::uint64_t id = engine_ && input_ ? input_->look().focusedButton : 0;
  const engine::GameObject* o = id ? engine_->byId(id) : nullptr;
  return o ? o->name : std::string();
}

bool Browser::open(engine::Engine& engine, const BackendOptions& options, std::string& why) {
  close();
  openMs_ = emscripten_get_now();
  engine_ = &engine;
  shownPage() = this;
  options_ = options;
  benchFrames_ = slapduel_bench_frames();
  speed_ = slapduel_speed();

  // A browser without WebGL 2 at all is told at once; the context itself is
  // made when the first frame is drawn (makeRenderer).
  if (!slapduel_has_webgl2()) return fail(why, "this browser gives no WebGL 2");
  updateView();
  input_ = std::make_unique<BrowserInput>(engine);
  input_->setPauseHandler(onAppPause, &sound_);

  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
  storage_.install();

  engine.ensureSystem(kEventsHook, engine::Phase::FrameStart, [this](engine::Engine&) { pollEvents(); });
  engine.ensureSystem(kDrawHook, engine::Phase::Render, [this](engine::Engine&) {
    const double start = emscripten_get_now();
    if (presented_ == 0) firstDrawMs_ = start;
    if (!renderer_ && !makeRenderer()) return;
    draw();
    glFinish();
    if (presented_ > 0) workMs_ += emscripten_get_now() - start;
    presented();
  });
  return true;
}

// The WebGL context and the renderer, made as the first frame is drawn: the
// browser may still be starting its GPU process, which the context waits
// for, and the first frame's scene and layout are worked out meanwhile.
bool Browser::makeRenderer() {
  if (failed_) return false;
  EmscriptenWebGLContextAttributes attr;
  emscripten_webgl_init_context_attributes(&attr);
  attr.majorVersion = 2;
  attr.minorVersion = 0;
  attr.alpha = EM_FALSE;
  attr.depth = EM_TRUE;
  attr.stencil = EM_FALSE;
  attr.antialias = EM_FALSE;
  attr.preserveDrawingBuffer = EM_FALSE;
  // The renderer keeps to core WebGL 2: switching on every extension the
  // browser has costs a round trip to its GPU process each, some 100 ms
  // before the first frame.
  attr.enableExtensionsByDefault = EM_FALSE;
  contextStartMs_ = emscripten_get_now();
  context_ = emscripten_webgl_create_context(kCanvas, &attr);
  if (context_ <= 0) return cannotShow("this browser gives no WebGL 2");
  emscripten_webgl_make_context_current(context_);
  contextMs_ = emscripten_get_now();
  std::string error;
  renderer_ = Renderer::create(error);
  if (!renderer_) return cannotShow(error);
  // The browser's software WebGL shades every pixel it is given, however
  // much of it an opaque card then covers.
  renderer_->setHiding(true);
  rendererMs_ = emscripten_get_now();
  return true;
}

// The page says why, and the game stops where it is.
bool Browser::cannotShow(const std::string& reason) {
  failed_ = true;
  engine::Log::error("No display available (" + reason + ")");
  slapduel_page_event("noDisplay", reason.c_str());
  emscripten_cancel_main_loop();
  return false;
}

int Browser::run(engine::Engine&) {
  if (!engine_) return 1;
  // The first frame is drawn at once rather than at the browser's next
  // animation frame: the WebGL context it makes, asked for inside an
  // animation frame, came 50-100 ms later. Then the browser calls frame() at
  // each animation frame; this never returns (the page keeps the game's
  // memory, this function's callers included).
  frame();
  emscripten_set_main_loop_arg(tick, this, 0, EM_TRUE);
  return 0;
}

int Browser::finish(engine::Engine&) { return 0; }

bool Browser::capture(std::vector<std::uint8_t>& rgb, int& width, int& height) {
  if (!context_ || !renderer_) return false;
  draw();
  width = view_.drawableW;
  height = view_.drawableH;
  Renderer::readPixels(width, height, rgb);
  return true;
}

void Browser::close() {
  if (!engine_) return;
  engine_->removeSystem(kEventsHook);
  engine_->removeSystem(kDrawHook);
  emscripten_html5_remove_all_event_listeners();
  storage_.uninstall();
  engine_->audio().setPlayer({});
  sound_.close();
  renderer_.reset();  // while its GL context still exists
  input_.reset();
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
  context_ = 0;
  engine_ = nullptr;
  if (shownPage() == this) shownPage() = nullptr;
}

}  // namespace

std::unique_ptr<Backend> makeWindowed() { return std::make_unique<Browser>(); }

}  // namespace backend

// For the page: it is being hidden, closed or handed to another tab.
extern "C" EMSCRIPTEN_KEEPALIVE void slapduel_leave() {
  if (backend::shownPage()) backend::shownPage()->leave();
}

// The same state line as the driver's `state` command, for the browser tests
// and for anyone looking at the page with the browser's developer tools
// (Module.ccall('slapduel_state', 'string')); "{}" before the game is shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* slapduel_state() {
  static std::string answer;
  backend::Browser* page = backend::shownPage();
  answer = page && page->options().stateLine ? page->options().stateLine() : "{}";
  return answer.c_str();
}

// For the browser tests, which tap where a player would.
extern "C" EMSCRIPTEN_KEEPALIVE const char* slapduel_rect(const char* name) {
  static std::string answer;
  answer = backend::shownPage() ? backend::shownPage()->rectOf(name) : "null";
  return answer.c_str();
}

// For the browser tests, which walk the buttons with the keyboard.
extern "C" EMSCRIPTEN_KEEPALIVE const char* slapduel_focus() {
  static std::string answer;
  answer = backend::shownPage() ? backend::shownPage()->focusName() : "";
  return answer.c_str();
}

// The scene and the names of the buttons a finger can press now (the state
// line's `touchable`) alone, as {"scene": ..., "touchable": [...]}: cheap
// enough for a test to ask after every few frames while a screen settles.
extern "C" EMSCRIPTEN_KEEPALIVE const char* slapduel_touchable() {
  static std::string answer;
  backend::Browser* page = backend::shownPage();
  answer = page ? page->touchableLine() : "{}";
  return answer.c_str();
}

// For the browser tests that hold the clock (?speed=0): `n` frames of game time now.
extern "C" EMSCRIPTEN_KEEPALIVE void slapduel_frames(int n) {
  if (backend::shownPage()) backend::shownPage()->runFrames(n);
}

// For the page's benchmark run (?bench=N&at=end): the measured frames start now.
extern "C" EMSCRIPTEN_KEEPALIVE void slapduel_bench_start() {
  if (backend::shownPage()) backend::shownPage()->startBench();
}
