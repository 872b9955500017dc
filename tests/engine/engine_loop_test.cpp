/*
 * Steps an engine frame by frame and checks when its loop calls components, resumes coroutines,
 * runs fixed steps, removes objects and switches scenes. Counter tallies the lifecycle calls,
 * Waiter notes the engine time at which its coroutines resume, and Tracked shows whether their
 * frames were freed. A step without an argument lasts 1/60 s, and the expected frame counts are
 * worked out from that. Destruction and scene loads are only requested by their calls and carried
 * out by a step, so the tests step before looking for the result.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/fresh_run.h"

using namespace engine;

namespace {

struct Counter : Component {
  int fixed = 0, updates = 0, starts = 0, awakes = 0, enables = 0, disables = 0, destroys = 0;
  void awake() override { ++awakes; }
  void onEnable() override { ++enables; }
  void onDisable() override { ++disables; }
  void start() override { ++starts; }
  void update() override { ++updates; }
  void fixedUpdate() override { ++fixed; }
  void onDestroy() override { ++destroys; }
};

// Counts live instances so that a test sees whether a coroutine frame was freed.
struct Tracked {
  // Shared by the whole test process, so a test that expects an exact count relies on earlier
  // tests having freed their frames.
  static inline int alive = 0;
  Tracked() { ++alive; }
  // Copies count too, since each copy also runs the destructor; without this the count would fall
  // below the true number.
  Tracked(const Tracked&) { ++alive; }
  ~Tracked() { --alive; }
};

struct Waiter : Component {
  std::vector<std::pair<std::string, double>> events;
  // The text is taken by value because a coroutine copies its parameters into its frame; a
  // reference could dangle once the caller has gone on. The local t lives in that frame as well,
  // so it dies when the body ends or when the suspended frame is destroyed.
  Routine waitThen(double s, std::string what) {
    Tracked t;
    co_await wait(s);
    events.push_back({what, engine().time()});
  }
  // Records after each resumption, so n resumptions give n events, and an n of zero ends without
  // suspending.
  Routine frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await nextFrame();
      events.push_back({"frame", engine().time()});
    }
  }
};

using EngineLoop = FreshRun;

TEST_F(EngineLoop, WaitResumesOnFirstFrameAtOrPastItsTime) {
  auto& w = eng->create("w").addComponent<Waiter>();
  eng->step();
  w.startRoutine(w.waitThen(4.0, "done"));
  const double started = eng->time();
  int frames = 0;
  // The cap turns a coroutine that never resumes into a failed check instead of an endless loop.
  while (w.events.empty() && frames < 1000) {
    eng->step();
    ++frames;
  }
  ASSERT_EQ(w.events.size(), 1u);
  // 4.0 s at 60 frames a second is 240 frames; rounding in the summed time must not cost a 241st.
  EXPECT_EQ(frames, 240);
  EXPECT_GE(w.events[0].second - started + 1e-9, 4.0);
  EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(EngineLoop, SequencesStandStillAtTimeScaleZeroAndGoOnAfter) {
  auto& w = eng->create("w").addComponent<Waiter>();
  eng->step();
  w.startRoutine(w.waitThen(1.0, "done"));
  eng->runFrames(30);  // 0.5 s
  eng->timeScale = 0;
  eng->runFrames(600);
  EXPECT_TRUE(w.events.empty());
  eng->timeScale = 1;
  // 30 + 29 frames make 59/60 s, just short of the 1 s wait; the 600 frames at scale zero add
  // nothing. The two frames after these reach 61, which leaves one frame for rounding.
  eng->runFrames(29);
  EXPECT_TRUE(w.events.empty());
  eng->runFrames(2);
  EXPECT_EQ(w.events.size(), 1u);
}

TEST_F(EngineLoop, NextFrameResumesEveryFrameEvenWhenTimeStands) {
  auto& w = eng->create("w").addComponent<Waiter>();
  eng->timeScale = 0;
  eng->step();
  w.startRoutine(w.frames(3));
  // Starting runs the body only as far as its first nextFrame, so nothing is recorded before a
  // step.
  EXPECT_TRUE(w.events.empty());
  eng->runFrames(3);
  EXPECT_EQ(w.events.size(), 3u);
}

TEST_F(EngineLoop, FixedStepsRunFiftyTimesPerScaledSecondAndNeverAtTimeScaleZero) {
  auto& c = eng->create("c").addComponent<Counter>();
  // 60 frames of 1/60 s are 1 s, or 50 fixed steps of 0.02 s. Later 120 frames at half scale also
  // make 1 s of scaled time and add another 50.
  eng->runFrames(60);
  EXPECT_EQ(c.fixed, 50);
  eng->timeScale = 0;
  eng->runFrames(120);
  EXPECT_EQ(c.fixed, 50);
  eng->timeScale = 0.5f;
  eng->runFrames(120);
  EXPECT_EQ(c.fixed, 100);
}

// A window or a page plays the real time since its last frame, held within
// bounds: a stall of half a minute is one long frame, never half a minute of game.
TEST_F(EngineLoop, AMeasuredFrameIsHeldBetweenTheShortestAndTheLongest) {
  struct Case {
    double measured, played;
  };
  // 0 and 0.0001 are raised to 0.0005 and 0.25 is cut to 0.1, while 1/60 and the upper bound
  // itself pass unchanged.
  for (const Case c :
       {Case{0, 0.0005}, Case{0.0001, 0.0005}, Case{1.0 / 60, 1.0 / 60}, Case{0.1, 0.1}, Case{0.25, 0.1}}) {
    SCOPED_TRACE(c.measured);
    const double before = eng->unscaledTime();
    eng->stepMeasured(c.measured);
    EXPECT_DOUBLE_EQ(eng->frameSeconds(), c.played);
    EXPECT_NEAR(eng->unscaledTime() - before, c.played, 1e-12);
  }
  auto& c = eng->create("c").addComponent<Counter>();
  const double before = eng->time();
  eng->stepMeasured(30);
  EXPECT_NEAR(eng->time() - before, 0.1, 1e-6);
  // The 30 s stall plays as 0.1 s, which holds 0.1 / 0.02 = 5 fixed steps.
  EXPECT_LE(c.fixed, 5);
}

TEST_F(EngineLoop, LifecycleOrderAndDestroyAtEndOfFrame) {
  GameObject& o = eng->create("o");
  auto& c = o.addComponent<Counter>();
  // awake and onEnable run inside addComponent, but start waits for the next frame and is followed
  // by update in that same frame.
  EXPECT_EQ(c.awakes, 1);
  EXPECT_EQ(c.enables, 1);
  EXPECT_EQ(c.starts, 0);
  eng->step();
  EXPECT_EQ(c.starts, 1);
  EXPECT_EQ(c.updates, 1);
  o.setActive(false);
  // setActive reports the change at once, without a step; the step after it leaves updates at 1
  // because the object is hidden.
  EXPECT_EQ(c.disables, 1);
  eng->step();
  EXPECT_EQ(c.updates, 1);
  o.setActive(true);
  EXPECT_EQ(c.enables, 2);

  struct Killer : Component {
    GameObject* victim = nullptr;
    bool seenDuringFrame = false;
    void update() override {
      if (!victim) return;
      engine().destroy(victim);
      engine().destroy(victim);  // twice is harmless
      seenDuringFrame = engine().byId(victim->id()) != nullptr;
      // The object is gone by the end of this frame, so the pointer must not be used by a later
      // update.
      victim = nullptr;
    }
  };
  auto& k = eng->create("k").addComponent<Killer>();
  k.victim = &o;
  // Copied before the step, because o refers to a destroyed object afterwards.
  const auto id = o.id();
  eng->step();
  EXPECT_TRUE(k.seenDuringFrame);
  EXPECT_EQ(eng->byId(id), nullptr);
  EXPECT_EQ(eng->find("o"), nullptr);
}

TEST_F(EngineLoop, DestroyAfterDelayUsesScaledTime) {
  GameObject& o = eng->create("fx");
  eng->destroy(&o, 0.8);
  // 0.8 s is 48 frames, so the object is still there after 47 and gone by 49, with one frame left
  // for rounding.
  eng->runFrames(47);
  EXPECT_NE(eng->find("fx"), nullptr);
  eng->runFrames(2);
  EXPECT_EQ(eng->find("fx"), nullptr);
}

TEST_F(EngineLoop, DestroyingAnObjectKillsItsSequencesAndFreesTheirFrames) {
  GameObject& o = eng->create("w");
  auto& w = o.addComponent<Waiter>();
  w.startRoutine(w.waitThen(10, "never"));
  w.startRoutine(w.waitThen(20, "never"));
  // startRoutine runs each body up to its wait at once, so both frames hold a Tracked before any
  // step.
  EXPECT_EQ(Tracked::alive, 2);
  EXPECT_EQ(eng->liveRoutineCount(), 2);
  eng->destroy(&o);
  eng->step();
  EXPECT_EQ(Tracked::alive, 0);
  EXPECT_EQ(eng->liveRoutineCount(), 0);
  eng->runFor(25);  // nothing resumes a freed frame
}

TEST_F(EngineLoop, StopAllAndCancelInvoke) {
  auto& w = eng->create("w").addComponent<Waiter>();
  int calls = 0;
  w.invokeRepeating([&] { ++calls; }, 0, 1.0);
  EXPECT_EQ(calls, 1);  // at once
  // Calls fall at 0, 1, 2 and 3 s, which makes four; the extra 0.01 s keeps rounding from delaying
  // the last.
  eng->runFor(3.01);
  EXPECT_EQ(calls, 4);
  w.startRoutine(w.waitThen(1, "x"));
  // Ends the repeating call only: the coroutine started just before still finishes and adds its
  // event. stopAll below ends a waiting coroutine too and frees its frame.
  w.cancelInvoke();
  eng->runFor(2);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(w.events.size(), 1u);
  w.startRoutine(w.waitThen(1, "y"));
  w.stopAll();
  eng->runFor(2);
  EXPECT_EQ(w.events.size(), 1u);
  EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(EngineLoop, ARepeatingCallMayCancelItself) {
  auto& w = eng->create("w").addComponent<Waiter>();
  int calls = 0;
  w.invokeRepeating(
      [&] {
        // Cancels from inside the running call. The third call comes at 2 s, and without the
        // cancel 10 s would bring about eleven.
        if (++calls == 3) w.cancelInvoke();
      },
      0, 1.0);
  eng->runFor(10);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(w.routineCount(), 0);
}

TEST_F(EngineLoop, SceneLoadReplacesObjectsButKeepsPersistentOnes) {
  eng->registerScene("A", [](Engine& e) {
    e.create("a1");
    e.create("a2");
  });
  eng->registerScene("B", [](Engine& e) { e.create("b1"); });
  eng->loadScene("A");
  EXPECT_EQ(eng->find("a1"), nullptr);  // carried out at the start of the next frame
  eng->step();
  EXPECT_EQ(eng->activeScene(), "A");
  GameObject& keep = eng->create("keeper");
  // Only the parent is marked persistent; the child must survive the load along with it.
  eng->create("child", &keep);
  eng->dontDestroyOnLoad(keep);
  eng->loadScene("B");
  eng->step();
  EXPECT_EQ(eng->find("a1"), nullptr);
  EXPECT_NE(eng->find("b1"), nullptr);
  EXPECT_NE(eng->find("keeper"), nullptr);
  EXPECT_NE(eng->find("child"), nullptr);
}

TEST_F(EngineLoop, BuilderFieldsAreWiredBeforeAwake) {
  struct Needs : Component {
    GameObject* target = nullptr;
    bool sawTarget = false;
    void awake() override { sawTarget = target != nullptr; }
  };
  Needs* n = nullptr;
  eng->registerScene("S", [&](Engine& e) {
    n = &e.create("n").addComponent<Needs>();
    // Set after addComponent returns, so awake has to wait until the builder is done. Outside a
    // builder it runs inside addComponent, and would see a null target here.
    n->target = &e.create("t");
  });
  eng->loadScene("S");
  eng->step();
  EXPECT_TRUE(n->sawTarget);
}

TEST_F(EngineLoop, BackgroundLoadReportsProgressThenSwitches) {
  eng->registerScene("A", [](Engine& e) { e.create("a"); });
  eng->registerScene("B", [](Engine& e) { e.create("b"); });
  eng->loadScene("A");
  eng->step();
  eng->loadSeconds = 1.0;
  auto load = eng->loadSceneAsync("B");
  std::vector<float> seen;
  while (!load->done) {
    eng->step();
    seen.push_back(load->progress);
    ASSERT_LT(seen.size(), 200u);
  }
  // done turns true while the old scene is still active; the switch takes one more step.
  EXPECT_EQ(eng->activeScene(), "A");
  EXPECT_GT(seen.size(), 30u);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);
  eng->step();
  EXPECT_EQ(eng->activeScene(), "B");
  EXPECT_NE(eng->find("b"), nullptr);
}

TEST_F(EngineLoop, LookupsByNameTagAndType) {
  GameObject& a = eng->create("A");
  a.tag = "Enemy";
  a.addComponent<Counter>();
  GameObject& hidden = eng->create("H");
  hidden.tag = "Enemy";
  hidden.setActive(false);
  EXPECT_EQ(eng->findWithTag("Enemy"), &a);
  // Lookups by tag list and by name include hidden objects, whereas findObjectOfType passes over
  // them unless given true.
  EXPECT_EQ(eng->findAllWithTag("Enemy").size(), 2u);
  EXPECT_EQ(eng->find("H"), &hidden);
  EXPECT_NE(eng->findObjectOfType<Counter>(), nullptr);
  a.setActive(false);
  EXPECT_EQ(eng->findObjectOfType<Counter>(), nullptr);
  EXPECT_NE(eng->findObjectOfType<Counter>(true), nullptr);
}

TEST_F(EngineLoop, InstantiateCopiesPlacementAndCloneableComponents) {
  GameObject& tmpl = eng->create("burst");
  tmpl.tag = "fx";
  eng->create("spark", &tmpl).transform().localPosition = {0, 1, 0};
  GameObject& copy = eng->instantiate(tmpl, {5, 0, 0}, Quat::euler(0, 90, 0));
  EXPECT_EQ(copy.name, "burst");
  EXPECT_EQ(copy.tag, "fx");
  ASSERT_EQ(copy.children().size(), 1u);
  // The child's offset (0, 1, 0) lies on the axis of the 90 degree turn, so only the move by 5
  // changes it, giving (5, 1, 0).
  const Vec3 p = copy.children()[0]->transform().position();
  EXPECT_NEAR(p.x, 5, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
}

TEST_F(EngineLoop, WorldPlacementFollowsParents) {
  GameObject& parent = eng->create("p");
  parent.transform().localPosition = {1, 0, 0};
  parent.transform().localRotation = Quat::euler(0, 90, 0);
  GameObject& child = eng->create("c", &parent);
  child.transform().localPosition = {0, 0, 1};
  // The parent's quarter turn about y takes (0, 0, 1) to (1, 0, 0), and its position adds 1 to x,
  // giving (2, 0, 0).
  const Vec3 w = child.transform().position();
  EXPECT_NEAR(w.x, 2, 1e-5);
  EXPECT_NEAR(w.z, 0, 1e-5);
  // Takes world coordinates, so the parent's turn and offset must be undone for the same point to
  // be read back.
  child.transform().setPosition({3, 3, 3});
  EXPECT_NEAR(child.transform().position().y, 3, 1e-5);
  EXPECT_NEAR(child.transform().position().x, 3, 1e-5);
}

// Leaving the screen: every component hears of it first, then the Leave
// hooks run (once per leaving, not on coming back, not per frame).
TEST_F(EngineLoop, LeavingRunsTheLeaveHooksAfterTheComponents) {
  struct Listener : Component {
    std::vector<std::string>* order = nullptr;
    void onApplicationPause(bool paused) override { order->push_back(paused ? "paused" : "back"); }
  };
  std::vector<std::string> order;
  eng->create("Listener").addComponent<Listener>().order = &order;
  eng->ensureSystem("save", Phase::Leave, [&](Engine&) { order.push_back("save"); });
  eng->runFrames(3);
  EXPECT_TRUE(order.empty());
  eng->setApplicationPaused(true);
  // Already paused, so this repeat must add neither a second "paused" nor a second "save".
  eng->setApplicationPaused(true);
  eng->setApplicationPaused(false);
  EXPECT_EQ(order, (std::vector<std::string>{"paused", "save", "back"}));
}

}  // namespace
