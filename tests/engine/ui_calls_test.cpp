/*
 * Checks the helpers that turn a button press into a component's method call or into showing and
 * hiding an object. Each test wires listeners, steps the engine once, then presses the buttons
 * from code and reads the effect straight after the press.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/ui_calls.h"
#include "engine/widgets.h"
#include "support/fresh_run.h"

namespace {

struct Counter : engine::Component {
  std::vector<int> calls;
  // Records 0, which tells a Bump apart from a Show(3) in the same list.
  void Bump() { calls.push_back(0); }
  void Show(int n) { calls.push_back(n); }
};

using UiCalls = FreshRun;

engine::Button& button(engine::Engine& e, const char* name) {
  return engine::widgets::button(e, name, nullptr, {0, 0, 100, 100}, "", {1, 1, 1, 1});
}

TEST_F(UiCalls, APressCallsTheControllersOperationWithItsArguments) {
  auto& counter = eng->create("Counter").addComponent<Counter>();
  engine::Button& plain = button(*eng, "Plain");
  plain.addListener(engine::calls(counter, &Counter::Bump));
  engine::Button& numbered = button(*eng, "Numbered");
  numbered.addListener(engine::calls(counter, &Counter::Show, 3));
  eng->step();
  ASSERT_TRUE(plain.press());
  ASSERT_TRUE(numbered.press());
  EXPECT_EQ(counter.calls, (std::vector<int>{0, 3}));
}

TEST_F(UiCalls, AButtonOpensAndClosesAPanel) {
  engine::GameObject& panel = engine::widgets::node(*eng, "Panel", nullptr, {0, 0, 10, 10});
  panel.setActive(false);
  engine::Button& open = button(*eng, "Open");
  open.addListener(engine::shows(panel, true));
  // A child of the panel, so it is hidden along with it; the test has to open the panel before
  // pressing this.
  engine::Button& close = engine::widgets::button(*eng, "Close", &panel, {0, 0, 10, 10}, "", {1, 1, 1, 1});
  close.addListener(engine::shows(panel, false));
  eng->step();
  open.press();
  EXPECT_TRUE(panel.activeSelf());
  eng->step();
  close.press();
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(UiCalls, OnPressPassesOverWhatHasNoButton) {
  auto& counter = eng->create("Counter").addComponent<Counter>();
  // A null object and one without a Button are both skipped without an error. Only the third call
  // adds a listener, so one press counts once.
  engine::onPress(nullptr, engine::calls(counter, &Counter::Bump));
  engine::onPress(&engine::widgets::node(*eng, "Bare", nullptr, {0, 0, 10, 10}),
                  engine::calls(counter, &Counter::Bump));
  engine::Button& b = button(*eng, "Pressable");
  engine::onPress(&b.gameObject(), engine::calls(counter, &Counter::Bump));
  eng->step();
  b.press();
  EXPECT_EQ(counter.calls.size(), 1u);
}

}  // namespace
