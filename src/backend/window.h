#pragma once
// The game in a window: SDL2, OpenGL ES 3, text, sound, input. Draws the
// engine's objects and widgets as they are; knows nothing of the game's rules.
#include <string>

namespace engine { class Engine; }

namespace backend {

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string screenshot;  // PNG written after the last frame
  int frames = 0;          // 0: until the window closes
};

// Opens the window and hooks drawing and input into the engine's loop. False
// with the reason when there is no display.
bool open(engine::Engine& engine, const WindowOptions& options, std::string& why);
// Runs frames at the display's pace until quit, the window closes or
// options.frames have been drawn; writes the screenshot if asked.
int run(engine::Engine& engine);
// One frame of real elapsed time (the driver's stepper in a window).
void stepFrame(engine::Engine& engine);
bool saveScreenshot(const std::string& path);
void close();

}  // namespace backend
