// Window events reach the game as one press per tap, keys as engine keys, the
// keyboard walks the buttons, and leaving the window pauses the app. These
// run without a window: the events are made by hand.
#include <gtest/gtest.h>

#include "backend/desktop_input.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "support/fresh_run.h"

namespace {

// Feeds hand-made SDL events to a DesktopInput set over a small scene of four buttons, then reads
// the results from press counters, the router's look(), the engine's keys and the pause calls
// recorded by a listener component. SetUp builds the scene before it makes the router, so the
// events of each test find the buttons in place. Most events go through send, which assumes a 540
// x 960 window; the wide-screen test calls the router itself with another size.
class PauseListener : public engine::Component {
 public:
  std::vector<bool> calls;
  void onApplicationPause(bool paused) override { calls.push_back(paused); }
};

class InputRouting : public FreshRun {
 protected:
  void SetUp() override {
    FreshRun::SetUp();
    eng->registerScene("Buttons", [this](engine::Engine& e) {
      auto& canvas = e.create("Canvas");
      canvas.addComponent<engine::RectTransform>(engine::Rect{0, 0, 1080, 1920});
      // The listener keeps the reference to counter after make returns, so it has to name
      // something that outlives the button, here a field of the fixture.
      auto make = [&](const std::string& name, engine::Rect r, int& counter) {
        auto& o = e.create(name, &canvas);
        o.addComponent<engine::RectTransform>(r);
        o.addComponent<engine::Image>();
        auto& b = o.addComponent<engine::Button>();
        b.addListener([&counter] { ++counter; });
        return &b;
      };
      // In layout units the centres are Top (540, 275), Left (250, 975) and Right (830, 975). The
      // tests aim at these numbers, so moving a button means changing the clicks too.
      top = make("Top", {340, 200, 400, 150}, topPresses);
      left = make("Left", {100, 900, 300, 150}, leftPresses);
      right = make("Right", {680, 900, 300, 150}, rightPresses);
      auto& tap = e.create("touchPannel", &canvas);
      // Spans the full width from y = 1300 down to 1920, clear of the other buttons, which end at
      // 1050. Touches at y = 1600 and 1700 land only here.
      tap.addComponent<engine::RectTransform>(engine::Rect{0, 1300, 1080, 620});
      tapButton = &tap.addComponent<engine::Button>();
      tapButton->shortcut = engine::Key::Space;
      tapButton->addListener([this] { ++taps; });
      listener = &e.create("Listener").addComponent<PauseListener>();
    });
    eng->loadScene("Buttons");
    eng->step();
    router = std::make_unique<backend::DesktopInput>(*eng);
  }

  // A 540 x 960 window: layout coordinates are twice the window's.
  void send(const SDL_Event& ev) { router->handle(ev, view, 540, 960); }
  // Takes layout coordinates and halves them into whole window pixels. The cast drops fractions: y
  // = 275 becomes 137, which maps back to 274, still well inside Top.
  static SDL_Event mouse(Uint32 type, float refX, float refY, Uint32 which = 0) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.which = which;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.x = static_cast<Sint32>(refX / 2);
    ev.button.y = static_cast<Sint32>(refY / 2);
    return ev;
  }
  // SDL gives touch positions as fractions of the window, so these divide by the whole layout
  // size: (540, 1600) becomes about (0.5, 0.83).
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float refX, float refY) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.fingerId = id;
    ev.tfinger.x = refX / 1080.0f;
    ev.tfinger.y = refY / 1920.0f;
    return ev;
  }
  static SDL_Event keyDown(SDL_Keycode k, Uint16 mod = 0) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = k;
    ev.key.keysym.mod = mod;
    return ev;
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = what;
    return ev;
  }
  // Both halves are needed: a button counts its press when the pointer lifts over it, not when it
  // goes down.
  void click(float x, float y) {
    send(mouse(SDL_MOUSEBUTTONDOWN, x, y));
    send(mouse(SDL_MOUSEBUTTONUP, x, y));
  }

  // Has to agree with the window size that send passes along; a test with another size replaces
  // the view and calls the router directly.
  backend::Viewport view = backend::Viewport::fit(540, 960);
  std::unique_ptr<backend::DesktopInput> router;
  // Not owned: the scene's builder fills these in, and they are null until it has run.
  engine::Button *top = nullptr, *left = nullptr, *right = nullptr, *tapButton = nullptr;
  int topPresses = 0, leftPresses = 0, rightPresses = 0, taps = 0;
  PauseListener* listener = nullptr;
};

TEST_F(InputRouting, AClickPressesTheButtonUnderItOnce) {
  click(540, 275);
  EXPECT_EQ(topPresses, 1);
  click(540, 600);  // empty space
  click(250, 975);
  EXPECT_EQ(topPresses, 1);
  EXPECT_EQ(leftPresses, 1);
  EXPECT_EQ(taps, 0);
}

TEST_F(InputRouting, LiftingTheMouseElsewhereCancels) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 540, 275));
  EXPECT_EQ(router->look().heldButton, top->gameObject().id()) << "held down, the button looks pressed";
  // Lifts over Left, which must not count either, since the press did not begin there.
  send(mouse(SDL_MOUSEBUTTONUP, 250, 975));
  EXPECT_EQ(topPresses + leftPresses, 0);
  EXPECT_EQ(router->look().heldButton, 0u);
}

TEST_F(InputRouting, ATouchAndTheMouseEventMadeFromItAreOnePress) {
  send(finger(SDL_FINGERDOWN, 7, 540, 1600));
  // SDL also makes mouse events out of touches and marks them with SDL_TOUCH_MOUSEID. Were they
  // taken for a real mouse, this one touch would count as two taps.
  send(mouse(SDL_MOUSEBUTTONDOWN, 540, 1600, SDL_TOUCH_MOUSEID));
  send(finger(SDL_FINGERUP, 7, 540, 1600));
  send(mouse(SDL_MOUSEBUTTONUP, 540, 1600, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(taps, 1);
}

TEST_F(InputRouting, ASecondFingerDoesNotTapAgain) {
  send(finger(SDL_FINGERDOWN, 1, 540, 1600));
  send(finger(SDL_FINGERDOWN, 2, 600, 1700));
  send(finger(SDL_FINGERUP, 2, 600, 1700));
  // The second finger has come and gone over the tap surface while the first is still down; only
  // the first finger's lift makes the tap.
  EXPECT_EQ(taps, 0);
  send(finger(SDL_FINGERUP, 1, 540, 1600));
  EXPECT_EQ(taps, 1);
  // A new first finger afterwards taps again.
  send(finger(SDL_FINGERDOWN, 3, 540, 1600));
  send(finger(SDL_FINGERUP, 3, 540, 1600));
  EXPECT_EQ(taps, 2);
}

TEST_F(InputRouting, ClicksMapThroughAWiderScreen) {
  // An 800 x 800 window is 1920 x 1920 layout units: the authored screen
  // sits in the middle, 450 pixels wide from x = 175, with room either side.
  eng->screen.setSize(800, 800);
  view = backend::Viewport::fit(eng->screen);
  SDL_Event down{}, up{};
  down.type = SDL_MOUSEBUTTONDOWN;
  up.type = SDL_MOUSEBUTTONUP;
  down.button.button = up.button.button = SDL_BUTTON_LEFT;
  // One pixel is 1920 / 800 = 2.4 layout units, so 225 pixels into the authored screen is 540.
  // Below, y = 114 gives 273.6, inside Top's 200 to 350.
  down.button.x = up.button.x = 175 + 225;  // authored x 540
  down.button.y = up.button.y = 114;        // authored y 275
  router->handle(down, view, 800, 800);
  router->handle(up, view, 800, 800);
  EXPECT_EQ(topPresses, 1);
  // Maps to (100 - 175) * 2.4 = -180, left of the authored screen, so the total below stays at the
  // one press made before.
  down.button.x = up.button.x = 100;  // beside the authored screen: nothing there
  router->handle(down, view, 800, 800);
  router->handle(up, view, 800, 800);
  EXPECT_EQ(topPresses + leftPresses + rightPresses + taps, 1);
}

TEST_F(InputRouting, SpaceTapsEscapeAndBackAreTheBackKey) {
  send(keyDown(SDLK_SPACE));
  // The shortcut presses the button while the event is handled, before any step; the engine's own
  // key state is read after the step.
  EXPECT_EQ(taps, 1);
  eng->step();
  EXPECT_TRUE(eng->input().getKeyDown(engine::Key::Space));
  EXPECT_FALSE(eng->input().getKeyDown(engine::Key::Escape));

  SDL_Event repeat = keyDown(SDLK_SPACE);
  repeat.key.repeat = 1;
  send(repeat);
  EXPECT_EQ(taps, 1) << "a held key does not repeat taps";

  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    send(keyDown(k));
    eng->step();
    EXPECT_TRUE(eng->input().getKeyDown(engine::Key::Escape)) << SDL_GetKeyName(k);
  }
  EXPECT_EQ(taps, 1);
}

TEST_F(InputRouting, KeyboardWalksTheButtonsAndEnterPresses) {
  send(keyDown(SDLK_RETURN));  // first Enter only shows the focus
  EXPECT_EQ(router->look().focusedButton, top->gameObject().id());
  EXPECT_EQ(topPresses, 0);
  send(keyDown(SDLK_RETURN));
  EXPECT_EQ(topPresses, 1);

  send(keyDown(SDLK_DOWN));
  EXPECT_EQ(router->look().focusedButton, left->gameObject().id());
  send(keyDown(SDLK_RIGHT));
  EXPECT_EQ(router->look().focusedButton, right->gameObject().id());
  send(keyDown(SDLK_UP));
  EXPECT_EQ(router->look().focusedButton, top->gameObject().id());
  // Tab goes Top, Left, Right, so two steps from Top end on Right.
  send(keyDown(SDLK_TAB));
  send(keyDown(SDLK_TAB));
  EXPECT_EQ(router->look().focusedButton, right->gameObject().id());
  send(keyDown(SDLK_TAB, KMOD_LSHIFT));
  EXPECT_EQ(router->look().focusedButton, left->gameObject().id());
  send(keyDown(SDLK_TAB));
  send(keyDown(SDLK_TAB));
  EXPECT_EQ(router->look().focusedButton, top->gameObject().id()) << "Tab wraps; the tap surface is Space's";

  // A button covered by a panel or made inert drops out of the walk.
  right->interactable = false;
  // With Right out of the walk, the first Tab goes from Top to Left and the second wraps back to
  // Top.
  send(keyDown(SDLK_TAB));
  send(keyDown(SDLK_TAB));
  EXPECT_EQ(router->look().focusedButton, top->gameObject().id());
  send(keyDown(SDLK_RETURN));
  EXPECT_EQ(rightPresses, 0);
  EXPECT_EQ(topPresses, 2);
}

TEST_F(InputRouting, LeavingTheWindowPausesTheAppAndComingBackResumes) {
  send(window(SDL_WINDOWEVENT_MINIMIZED));
  // Being minimized and being without focus are separate reasons to be away, and the app resumes
  // only when both are gone.
  send(window(SDL_WINDOWEVENT_FOCUS_LOST));  // still away: no second report
  EXPECT_TRUE(router->appPaused());
  EXPECT_TRUE(eng->applicationPaused());
  send(window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_TRUE(eng->applicationPaused()) << "restored but not focused yet";
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_FALSE(eng->applicationPaused());

  SDL_Event bg{};
  bg.type = SDL_APP_WILLENTERBACKGROUND;
  send(bg);
  bg.type = SDL_APP_DIDENTERFOREGROUND;
  send(bg);
  // One true and false pair for the window, one for the background: the listener hears changes,
  // not each event.
  EXPECT_EQ(listener->calls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(InputRouting, ClosingTheWindowLeavesThenQuits) {
  int saves = 0;
  eng->ensureSystem("save", engine::Phase::Leave, [&](engine::Engine&) { ++saves; });
  SDL_Event q{};
  q.type = SDL_QUIT;
  send(q);
  // No step runs after the event, so the pause and the Leave systems have to happen inside the
  // handler itself.
  EXPECT_TRUE(eng->quitRequested());
  EXPECT_EQ(listener->calls, std::vector<bool>{true});
  EXPECT_EQ(saves, 1) << "saved before the handler returned";
}

}  // namespace
