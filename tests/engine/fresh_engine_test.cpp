// What a run keeps (contacts, keys, sounds, rumbles, the overlay owning
// input) lives in its engine: another engine, alive beside it or made at the
// address it leaves, starts from nothing and does not disturb it.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "support/fresh_run.h"

using namespace engine;

namespace {

using FreshEngine = FreshRun;

// A touching pair, a sound, a rumble, a key pressed and an overlay in `e`.
GameObject& playSome(Engine& e) {
  GameObject& a = e.create("A");
  GameObject& b = e.create("B");
  a.addComponent<SphereCollider>(Vec3{}, 0.5f);
  b.addComponent<SphereCollider>(Vec3{}, 0.5f);
  b.addComponent<AudioSource>().playOneShot("slap");
  e.device().vibrate();
  e.input().pressKey(Key::Escape);
  e.uiInput().setModal(&a);
  e.step(0.02);  // one fixed step: the pair begins touching; the key is down
  return a;
}

void expectUntouched(Engine& e) {
  EXPECT_EQ(SphereCollider::contactsBegun(e), 0u);
  EXPECT_TRUE(e.audio().played().empty());
  EXPECT_EQ(e.device().vibrations(), 0);
  EXPECT_FALSE(e.input().getKeyDown(Key::Escape));
  EXPECT_EQ(e.uiInput().modal(), nullptr);
}

TEST_F(FreshEngine, ANewEngineStartsFromNothingAndLeavesTheOtherAsItWas) {
  GameObject& overlay = playSome(*eng);
  ASSERT_EQ(SphereCollider::contactsBegun(*eng), 1u);

  {
    Engine beside;
    SCOPED_TRACE("alive beside the first");
    expectUntouched(beside);
    beside.step();
    expectUntouched(beside);
  }

  // The first run again, as it was.
  EXPECT_EQ(SphereCollider::contactsBegun(*eng), 1u);
  EXPECT_EQ(eng->audio().playCount("slap"), 1);
  EXPECT_EQ(eng->device().vibrations(), 1);
  EXPECT_TRUE(eng->input().getKeyDown(Key::Escape));
  EXPECT_EQ(eng->uiInput().modal(), &overlay);

  restart();  // its engine often at the address just freed
  SCOPED_TRACE("made after the first has gone");
  expectUntouched(*eng);
  playSome(*eng);
  EXPECT_EQ(SphereCollider::contactsBegun(*eng), 1u) << "a contact begins anew in the new world";
}

}  // namespace
