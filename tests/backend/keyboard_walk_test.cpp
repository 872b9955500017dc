// The keyboard alone reaches every screen and dialog of the game and presses
// every button on them once: from the first screen, each state the game
// settles in (a screen with what is open over it) is walked with Tab and
// Shift+Tab, which must reach every button a finger could press there; each
// button is then pressed with Enter from a fresh run that got there the same
// way, and Escape is tried as the way back. The duel is also played to its
// end with the space bar, so the result cards are walked too. Buttons are
// found, not listed, so that a new button or dialog is walked as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/prefs.h"
#include "support/whole_game.h"

namespace {

// One move of a walk: press the button of that label with Tab and Enter, or a key.
struct Step {
  enum class Kind { Press, Escape, PlayOut } kind = Kind::Press;
  std::string label;
};
using Path = std::vector<Step>;

class KeyboardWalk : public WholeGame {
 protected:
  // What names a button across runs: its object's name, else its parent's and its caption.
  static std::string labelOf(const engine::Button& b) {
    const engine::GameObject& o = b.gameObject();
    if (!o.name.empty()) return o.name;
    std::string caption;
    for (const engine::GameObject* c : o.children())
      if (auto* t = c->getComponent<engine::Text>()) caption = t->text;
    return (o.parent() ? o.parent()->name : std::string()) + "/" + caption;
  }

  // The buttons a finger could press now (the tap surface, played with Space, aside).
  std::vector<engine::Button*> touchable() const { return eng->uiInput().touchable(); }
  std::set<std::string> touchableLabels() const {
    std::set<std::string> s;
    for (engine::Button* b : touchable()) s.insert(labelOf(*b));
    return s;
  }
  // The scene, and whether the duel's result is up under whatever else is.
  std::string place() const { return eng->activeScene() + (resultShown() ? " (result)" : ""); }
  std::string signature() const {
    std::string s = place() + ":";
    for (const std::string& l : touchableLabels()) s += " " + l;
    return s;
  }

  // Frames until what can be pressed has stayed the same for half a second (and
  // something can), at most 15 s.
  void settle() {
    std::string last;
    int same = 0;
    for (int i = 0; i < 15 * 60; ++i) {
      eng->step();
      const std::string now = signature();
      same = now == last && !touchable().empty() && eng->pendingScene().empty() ? same + 1 : 0;
      last = now;
      if (same >= 30) return;
    }
  }

  // The Tab order from here: the focused button's label after each Tab,
  // once round.
  std::vector<std::string> tabCycle(bool backwards) {
    std::vector<std::string> cycle;
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 80; ++i) {
      key(SDLK_TAB, backwards);
      const std::uint64_t id = focused();
      if (!id || !seen.insert(id).second) break;
      cycle.push_back(labelOf(*eng->byId(id)->getComponent<engine::Button>()));
    }
    return cycle;
  }

  // Tab to the button, then Enter; false when Tab never gets there.
  bool enterOn(const std::string& label) {
    for (int i = 0; i < 80; ++i) {
      if (const std::uint64_t id = focused())
        if (labelOf(*eng->byId(id)->getComponent<engine::Button>()) == label) {
          key(SDLK_RETURN);
          return true;
        }
      key(SDLK_TAB);
    }
    return false;
  }

  // Space whenever a tap would strike, until a result shows (at most 5 minutes).
  void playOut() {
    for (int i = 0; i < 300 * 60 && !resultShown(); ++i) {
      if (pressable("touchPannel") && i % 20 == 0) key(SDLK_SPACE);
      eng->step();
    }
  }
  bool resultShown() const {
    for (const char* n : {"completePannel", "failPannel", "LevelComplete", "FinalComplete", "LevelFailed"})
      if (shown(n)) return true;
    return false;
  }

  // A fresh run taken along `path`; false (with the reason) when a step could not be made.
  bool replay(const Path& path, std::string& why) {
    TearDown();
    SetUp();
    eng->loadScene("SplashScreen");
    settle();
    for (const Step& s : path) {
      switch (s.kind) {
        case Step::Kind::Press:
          if (!enterOn(s.label)) {
            why = "Tab does not reach " + s.label + " in " + signature();
            return false;
          }
          break;
        case Step::Kind::Escape: key(SDLK_ESCAPE); break;
        case Step::Kind::PlayOut: playOut(); break;
      }
      settle();
    }
    return true;
  }
  static std::string describe(const Path& path) {
    std::string s;
    for (const Step& st : path)
      s += st.kind == Step::Kind::Escape    ? " [Escape]"
           : st.kind == Step::Kind::PlayOut ? " [slap to the end]"
                                            : " " + st.label;
    return s.empty() ? " (the first screen)" : s;
  }
};

TEST_F(KeyboardWalk, EveryButtonOfEveryScreenAndDialogIsReachedAndPressedByKeyboard) {
  std::deque<Path> todo{Path{}};
  std::set<std::string> states;
  std::set<std::string> pressed;  // scene + label
  std::set<std::string> scenesSeen;
  std::vector<std::string> escapeDoesNothing;
  int replays = 0;
  bool playedOut = false, resultReached = false;
  while (!todo.empty() && replays < 600) {
    const Path path = todo.front();
    todo.pop_front();
    std::string why;
    ++replays;
    ASSERT_TRUE(replay(path, why)) << why << " on the way" << describe(path);
    const std::string state = signature();
    if (!states.insert(state).second) continue;
    scenesSeen.insert(eng->activeScene());
    resultReached = resultReached || resultShown();

    // Tab reaches every button a finger could press, Shift+Tab goes the other way round.
    const std::vector<std::string> forward = tabCycle(false);
    const std::set<std::string> reached(forward.begin(), forward.end());
    EXPECT_EQ(reached, touchableLabels()) << "Tab misses buttons of" << describe(path) << " (" << state << ")";
    std::vector<std::string> backward = tabCycle(true);
    if (forward.size() > 1) {
      std::reverse(backward.begin(), backward.end());
      std::set<std::string> back(backward.begin(), backward.end());
      EXPECT_EQ(back, reached) << "Shift+Tab on" << describe(path);
    }
    EXPECT_TRUE(focused()) << "the focus shows on" << describe(path);

    for (const std::string& label : forward) {
      if (!pressed.insert(place() + "|" + label).second) continue;
      Path next = path;
      next.push_back({Step::Kind::Press, label});
      todo.push_back(next);
    }
    // Escape, the back key, once in each state: it should close or leave something.
    {
      Path back = path;
      back.push_back({Step::Kind::Escape, ""});
      std::string whyNot;
      ++replays;
      ASSERT_TRUE(replay(back, whyNot)) << whyNot;
      if (signature() != state)
        todo.push_back(back);
      else if (!shown("consentObject") && !shown("Advertisement"))  // the panel must be answered, an advert plays on
        escapeDoesNothing.push_back(state);
    }
    if (eng->activeScene() == "GamePlay" && !playedOut) {
      playedOut = true;
      Path out = path;
      out.push_back({Step::Kind::PlayOut, ""});
      todo.push_back(out);
    }
  }
  std::ostringstream report;
  report << replays << " runs, " << states.size() << " states, " << pressed.size() << " buttons pressed\n";
  for (const std::string& s : states) report << "  " << s << "\n";
  std::cout << report.str();
  EXPECT_TRUE(escapeDoesNothing.empty()) << "Escape does nothing in " << escapeDoesNothing.front();
  EXPECT_TRUE(todo.empty()) << "the walk was cut short";
  for (const char* scene : {"SplashScreen", "MainMenu", "PlayerSelection", "LevelSelection", "GamePlay"})
    EXPECT_TRUE(scenesSeen.count(scene)) << scene << " never reached";
  EXPECT_TRUE(resultReached) << "the duel's result card was never walked";
}

}  // namespace
