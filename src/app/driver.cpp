/*
 * Carries out driver scripts line by line: the parser turns the text into a kind with its values,
 * and runLine acts on the engine accordingly. Added commands are looked up only after the built-in
 * kinds have been handled. The result of each line tells run whether to read on, stop with success
 * or stop with an error, so a failed line ends the script.
 */
#include "app/driver.h"

#include <cstdint>
#include <istream>
#include <ostream>

#include "app/driver_line.h"
#include "app/state.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui.h"

namespace app {
// Adding a name a second time replaces the earlier command.
void Driver::addCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

DriverResult Driver::runLine(engine::Engine& e, const std::string& raw, std::ostream& out, std::ostream& err) const {
  const DriverLine line = parseDriverLine(raw);
  auto bad = [&](const std::string& msg) {
    err << msg << "\n";
    return DriverResult::Failed;
  };
  switch (line.kind) {
    case DriverLine::Kind::Empty: return DriverResult::Continue;
    case DriverLine::Kind::Bad: return bad(line.error);
    case DriverLine::Kind::Frames:
      // The quit request is checked before every step, so a long run stops at the frame that asked
      // for it; 120 frames are two seconds of game time.
      for (std::uint64_t i = 0; i < line.frames && !e.quitRequested(); ++i) e.step(1.0 / 60.0);
      return e.quitRequested() ? DriverResult::Quit : DriverResult::Continue;
    case DriverLine::Kind::Click: {
      const std::string shown = quotedInMessage(line.name);
      engine::Button* b = e.uiInput().buttonNamed(line.name);
      // The button is looked up first, so this message appears only when nothing was found and no
      // scene is active.
      if (!b && e.activeScene().empty()) {
        // Before the first frame: say which scene that frame brings.
        const std::string next =
            e.pendingScene().empty() ? std::string("none is waiting") : e.pendingScene() + " loads on the first frame";
        return bad("click: no button named " + shown + ": no scene is loaded yet (" + next + "; \"frames 1\" runs it)");
      }
      if (!b) return bad("click: no button named " + shown + " in scene " + e.activeScene());
      if (!b->gameObject().activeInHierarchy()) return bad("click: " + shown + " is not shown");
      if (!b->press()) return bad("click: " + shown + " cannot be pressed now (not interactable or covered)");
      return DriverResult::Continue;
    }
    case DriverLine::Kind::Key: {
      // Any name but "escape" becomes Space, so this relies on the parser letting only those two
      // through.
      const engine::Key k = line.name == "escape" ? engine::Key::Escape : engine::Key::Space;
      e.input().pressKey(k);
      e.uiInput().pressShortcut(k);
      return DriverResult::Continue;
    }
    // Flushed at once, so a program reading the output through a pipe gets the state before it
    // sends its next line.
    case DriverLine::Kind::State: out << state_.build(e).dump() << "\n" << std::flush; return DriverResult::Continue;
    case DriverLine::Kind::Quit: return DriverResult::Quit;
    case DriverLine::Kind::Other: break;
  }
  const std::string& cmd = line.words[0];
  if (auto it = commands_.find(cmd); it != commands_.end())
    return it->second(e, std::vector<std::string>(line.words.begin() + 1, line.words.end()), out, err);
  return bad("unknown command: " + shownInMessage(cmd) + " (commands: wait, frames, click, key, state, quit)");
}

int Driver::run(engine::Engine& e, std::istream& in, std::ostream& out, std::ostream& err) const {
  for (std::string line; std::getline(in, line);) {
    switch (runLine(e, line, out, err)) {
      case DriverResult::Continue: break;
      case DriverResult::Quit: return 0;
      case DriverResult::Failed: return 3;
    }
    // A command can answer Continue and still have made the game ask to quit; the lines after it
    // are then not run.
    if (e.quitRequested()) return 0;
  }
  return 0;
}

}  // namespace app
