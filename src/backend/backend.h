#pragma once
// How the game is shown: one small interface with one implementation per
// platform. Headless shows nothing; the desktop window (desktop.cpp) and the
// browser page (browser.cpp) draw with the shared OpenGL ES 3 renderer and
// play the synthesised sounds. The engine's frame, the driver and the state
// line are the same whichever is open: a backend hooks its input into the
// frame's start and its drawing into the frame's end (engine::Phase), and
// knows nothing of the game's rules.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace backend {

struct BackendOptions {
  int width = 540;  // the window's size (the browser takes its page's)
  int height = 960;
  std::string screenshot;  // a PNG written after the last frame
  int frames = 0;          // frames to run, then stop; 0: until the game quits
  // The run's state line now; the browser page asks for it (slapduel_state).
  std::function<std::string()> stateLine;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // "headless", "desktop" or "browser".
  virtual const char* name() const = 0;
  // Hooks the backend into the engine's frame. False with the reason when it
  // cannot show the game (no display, no OpenGL ES 3).
  virtual bool open(engine::Engine& engine, const BackendOptions& options, std::string& why) = 0;
  // Plays the game when no script drives it; the exit status. With
  // options.frames > 0: exactly that many frames of 1/60 s, as fast as they
  // are made, then the screenshot if one is asked for (1 when it cannot be
  // written). Otherwise at the display's pace until the game quits.
  virtual int run(engine::Engine& engine) = 0;
  // After a script: the options' frames drawn on top and the screenshot; the
  // exit status. Without a picture there is nothing to draw.
  virtual int finish(engine::Engine& engine) = 0;
  // Draws the current state again and reads it back: RGB, top row first.
  // False where nothing is drawn.
  virtual bool capture(std::vector<std::uint8_t>& rgb, int& width, int& height) = 0;
  // Unhooks from the engine and lets go of the device; twice is harmless.
  virtual void close() = 0;
};

// Nothing shown, nothing heard: every frame of the engine as it is. With
// options.frames = 0 its run() has no display to wait for and returns at once.
std::unique_ptr<Backend> makeHeadless();
// The platform's own way of showing the game: the desktop window or the
// browser page, whichever this build is made for.
std::unique_ptr<Backend> makeWindowed();

// capture() written as a PNG file; false (with a log line) when there is no
// picture or the file cannot be written.
bool saveScreenshot(Backend& backend, const std::string& path);

}  // namespace backend
