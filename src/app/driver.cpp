#include "app/driver.h"

#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "app/state.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui.h"

namespace app {
namespace {
std::map<std::string, Driver::Command>& extra() {
  static std::map<std::string, Driver::Command> m;
  return m;
}

bool parseNumber(const std::string& s, double& out) {
  std::istringstream in(s);
  in >> out;
  return in && in.eof() && std::isfinite(out) && out >= 0;
}

engine::Button* findButton(engine::Engine& e, const std::string& name) {
  // The shown object of that name first, then any.
  engine::GameObject* hidden = nullptr;
  for (auto& o : e.objects()) {
    if (o->destroying() || o->name != name || !o->getComponent<engine::Button>()) continue;
    if (o->activeInHierarchy()) return o->getComponent<engine::Button>();
    if (!hidden) hidden = o.get();
  }
  return hidden ? hidden->getComponent<engine::Button>() : nullptr;
}
}  // namespace

void Driver::addCommand(const std::string& name, Command command) { extra()[name] = std::move(command); }

DriverResult Driver::runLine(engine::Engine& e, const std::string& raw, std::ostream& out, std::ostream& err) {
  std::istringstream words(raw);
  std::vector<std::string> w;
  for (std::string s; words >> s;) w.push_back(s);
  if (w.empty() || w[0][0] == '#') return DriverResult::Continue;
  const std::string& cmd = w[0];
  auto bad = [&](const std::string& msg) {
    err << msg << "\n";
    return DriverResult::Failed;
  };

  if (cmd == "wait" || cmd == "frames") {
    double n = 0;
    if (w.size() != 2 || !parseNumber(w[1], n)) return bad("usage: " + cmd + (cmd == "wait" ? " SECONDS" : " N"));
    const long frames = cmd == "wait" ? std::lround(n * 60.0) : std::lround(n);
    for (long i = 0; i < frames && !e.quitRequested(); ++i) e.step(1.0 / 60.0);
    return e.quitRequested() ? DriverResult::Quit : DriverResult::Continue;
  }
  if (cmd == "click") {
    if (w.size() < 2) return bad("usage: click NAME");
    std::string name = raw.substr(raw.find("click") + 5);
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t\r") + 1);
    engine::Button* b = findButton(e, name);
    if (!b) return bad("click: no button named \"" + name + "\" in scene " + e.activeScene());
    if (!b->gameObject().activeInHierarchy()) return bad("click: \"" + name + "\" is not shown");
    if (!b->press()) return bad("click: \"" + name + "\" cannot be pressed now (not interactable or covered)");
    return DriverResult::Continue;
  }
  if (cmd == "key") {
    if (w.size() != 2 || (w[1] != "escape" && w[1] != "space")) return bad("usage: key escape|space");
    const engine::Key k = w[1] == "escape" ? engine::Key::Escape : engine::Key::Space;
    engine::Input::pressKey(k);
    engine::UiInput::pressShortcut(k);
    return DriverResult::Continue;
  }
  if (cmd == "state") {
    out << StateSections::build(e).dump() << "\n" << std::flush;
    return DriverResult::Continue;
  }
  if (cmd == "quit") return DriverResult::Quit;
  if (auto it = extra().find(cmd); it != extra().end())
    return it->second(e, std::vector<std::string>(w.begin() + 1, w.end()), out);
  return bad("unknown command: " + cmd + " (commands: wait, frames, click, key, state, quit)");
}

int Driver::run(engine::Engine& e, std::istream& in, std::ostream& out, std::ostream& err) {
  for (std::string line; std::getline(in, line);) {
    switch (runLine(e, line, out, err)) {
      case DriverResult::Continue: break;
      case DriverResult::Quit: return 0;
      case DriverResult::Failed: return 3;
    }
    if (e.quitRequested()) return 0;
  }
  return 0;
}

}  // namespace app
