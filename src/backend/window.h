#pragma once
// The game in a window: SDL2, OpenGL ES 3, text, sound, input, haptics. Draws
// the engine's objects and widgets as they are; knows nothing of the game's
// rules. Once open, every engine frame polls the window's events (FrameStart)
// and draws and presents the picture (Render).
#include <cstdint>
#include <string>
#include <vector>

namespace engine { class Engine; }

namespace backend {

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string screenshot;  // PNG written after the last frame
  int frames = 0;          // 0: until the window closes
};

// Opens the window and hooks drawing and input into the engine's loop. False
// with the reason when there is no display (or no OpenGL ES 3).
bool open(engine::Engine& engine, const WindowOptions& options, std::string& why);
bool isOpen();
// With options.frames > 0: exactly that many frames of 1/60 s as fast as
// they draw, then the screenshot if asked (status 1 if it cannot be
// written). Otherwise frames of real elapsed time at the display's pace until
// the game quits or the window is closed.
int run(engine::Engine& engine);
// One drawn frame of 1/60 s (the driver's stepper in a window, so that a
// script plays the same in a window as headless).
void stepFrame(engine::Engine& engine);
// Draws the current state again and writes it as a PNG.
bool saveScreenshot(const std::string& path);
// Draws the current state again and reads it back: RGB, top row first.
bool capture(std::vector<std::uint8_t>& rgb, int& width, int& height);
void close();

}  // namespace backend
