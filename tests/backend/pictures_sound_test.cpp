// Named pictures and the sound bank, without a window.
#include <gtest/gtest.h>

#include <cstdlib>

#include "backend/pictures.h"
#include "backend/sound_bank.h"
#include "engine/art.h"
#include "engine/audio.h"
#include "support/fresh_run.h"

namespace {

// Tests the drawn pictures by sampling their RGBA bytes, and the sound bank by counting its
// playing and paused channels. The sound tests first call the bank directly, then install it in
// the engine so that audio sources and settings drive it. A test that plays sound opens the bank
// and waits until it is ready before reading any count, and is skipped when no audio driver opens.
struct Rgba {
  int r, g, b, a;
};
Rgba pixel(const std::vector<std::uint8_t>& img, int size, float fx, float fy) {
  // Fractions must stay below 1, or the index runs into the next row or past the end. At size 64,
  // 0.02 gives 1.28, cut to 1, so the pixel is (1, 1) and its bytes start at (64 + 1) * 4 = 260.
  const int x = static_cast<int>(fx * size), y = static_cast<int>(fy * size);
  const std::uint8_t* p = &img[(static_cast<std::size_t>(y) * size + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(Pictures, EveryNameDrawsItsShapeAndUnknownNamesDoNot) {
  namespace s = engine::sprites;
  for (const char* name : {s::Coin, s::Video, s::PortraitPlayer, s::PortraitEnemy, s::Heart, s::Bolt, s::Star, s::Lock,
                           s::Play, s::Back, s::Check, s::Close, s::Hand, s::Circle, s::Trophy}) {
    backend::Picture p;
    ASSERT_TRUE(backend::pictureFor(name, p)) << name;
    const auto img = backend::drawPicture(p, 64, {0.2f, 0.4f, 0.9f, 1});
    int covered = 0;
    // Starting at 3 and stepping by 4 visits the alpha bytes alone. Of 4096 pixels, more than 341
    // and fewer than 3892 must be over half opaque.
    for (std::size_t i = 3; i < img.size(); i += 4) covered += img[i] > 128;
    EXPECT_GT(covered, 64 * 64 / 12) << name << " draws something";
    EXPECT_LT(covered, 64 * 64 * 0.95) << name << " leaves its corners clear";
    EXPECT_EQ(pixel(img, 64, 0.02f, 0.02f).a, 0) << name;
  }
  backend::Picture p;
  EXPECT_FALSE(backend::pictureFor("level_7_backdrop", p));
  EXPECT_FALSE(backend::pictureFor("", p));
}

TEST(Pictures, ColoursAreTheirOwnAndPortraitsWearTheAccent) {
  const auto coin = backend::drawPicture(backend::Picture::Coin, 100, {});
  const Rgba c = pixel(coin, 100, 0.5f, 0.3f);
  EXPECT_GT(c.r, 200);
  EXPECT_GT(c.g, 120);
  EXPECT_LT(c.b, 100) << "a coin is gold";
  // The accent's green of 0.8 is about 204 of 255 and its red of 0.1 about 26, so the limits of
  // 150 and 80 leave room for shading.
  const auto shirt = backend::drawPicture(backend::Picture::PortraitPlayer, 100, {0.1f, 0.8f, 0.2f, 1});
  const Rgba s = pixel(shirt, 100, 0.5f, 0.88f);
  EXPECT_GT(s.g, 150);
  EXPECT_LT(s.r, 80) << "the shirt takes the accent colour";
}

class SoundBankTest : public FreshRun {
 protected:
  void SetUp() override {
    FreshRun::SetUp();
    // OpenAL Soft reads this variable when it starts, so it is set before any test opens the bank.
    // A value already in the environment is kept.
    if (!std::getenv("ALSOFT_DRIVERS")) setenv("ALSOFT_DRIVERS", "null", 1);  // a device that plays to nowhere
  }
  void TearDown() override {
    // The engine's player is cleared while the bank is still open, so tearing the run down
    // afterwards does not reach a closed bank.
    eng->audio().setPlayer({});
    bank.close();
    FreshRun::TearDown();
  }
  backend::SoundBank bank;
};

TEST_F(SoundBankTest, OneShotsMixLoopsHoldAndThePauseStopsBoth) {
  std::string why;
  if (!bank.open(why)) GTEST_SKIP() << "no audio driver at all here (" << why << ")";
  bank.waitUntilReady();
  bank.playOnce(engine::clips::Slap, 1);
  bank.playOnce(engine::clips::Slap, 1);
  // 42 identifies the source that owns the loop: starting again under it adds no channel, and
  // stopLoop finds the loop by it.
  bank.startLoop(engine::clips::Music, 42, 0.5f);
  EXPECT_EQ(bank.playing(), 3) << "two slaps and the music at once";
  bank.startLoop(engine::clips::Music, 42, 0.5f);
  EXPECT_EQ(bank.playing(), 3) << "a source restarting its loop does not double it";
  bank.stopLoop(42);
  EXPECT_EQ(bank.playing(), 2);

  bank.startLoop(engine::clips::Countdown, 7, 1);
  bank.setGamePaused(true);
  bank.playOnce(engine::clips::Click, 1);  // starts paused
  // Two slaps, the countdown and the click make four; the music was stopped above.
  EXPECT_EQ(bank.pausedChannels(), 4);
  // The two pauses are held apart, and channels resume only once both are off. The app pause is
  // set before the game pause is lifted, so the sounds stay paused throughout.
  bank.setAppPaused(true);
  bank.setGamePaused(false);
  EXPECT_EQ(bank.pausedChannels(), 4) << "still in the background";
  bank.setAppPaused(false);
  EXPECT_EQ(bank.pausedChannels(), 0);
  // Paused sounds are kept and go on afterwards; none is dropped.
  EXPECT_EQ(bank.playing(), 4);
}

TEST_F(SoundBankTest, UnknownClipsStaySilentWithOneLine) {
  std::string why;
  if (!bank.open(why)) GTEST_SKIP() << "no audio driver at all here (" << why << ")";
  bank.waitUntilReady();
  bank.install(*eng);
  auto& o = eng->create("Source");
  auto& src = o.addComponent<engine::AudioSource>();
  src.playOneShot("kazoo");
  src.playOneShot("kazoo");
  // Two attempts at the same missing name log one line, so a repeated effect cannot flood the log.
  EXPECT_EQ(log.count("No sound named kazoo: it stays silent"), 1);
  EXPECT_EQ(bank.playing(), 0);
  src.playOneShot(engine::clips::Cheering);
  EXPECT_EQ(bank.playing(), 1) << "through engine::Audio";
}

// The player's settings reach the mixer through engine::Audio: sound
// effects off cuts the slaps short at once and keeps the music, music off
// stops it, and the music comes back when switched on again.
TEST_F(SoundBankTest, TheSettingsSilenceWhatIsPlayingAtOnce) {
  std::string why;
  if (!bank.open(why)) GTEST_SKIP() << "no audio driver at all here (" << why << ")";
  bank.waitUntilReady();
  bank.install(*eng);
  auto& music = eng->create("Music").addComponent<engine::AudioSource>();
  music.clip = engine::clips::Music;
  music.loop = true;
  music.music = true;
  // The clip and flags were set after the component was added; switching the object off and on
  // makes the source start its loop with them.
  music.gameObject().setActive(false);
  music.gameObject().setActive(true);
  auto& blows = eng->create("Blows").addComponent<engine::AudioSource>();
  blows.playOneShot(engine::clips::Cheering);
  blows.playOneShot(engine::clips::Slap);
  ASSERT_EQ(bank.playing(), 3);

  // The fields are music, effects and volume, in that order.
  eng->audio().setSettings({true, false, 1});
  EXPECT_EQ(bank.playing(), 1) << "only the music is left";
  blows.playOneShot(engine::clips::Slap);
  EXPECT_EQ(bank.playing(), 1);
  eng->audio().setSettings({true, false, 0.3f});
  EXPECT_EQ(bank.playing(), 1) << "a quieter loop goes on";
  eng->audio().setSettings({false, false, 0.3f});
  EXPECT_EQ(bank.playing(), 0);
  // The count is 1, not 3: the loop returns, but one-shots that were cut short do not.
  eng->audio().setSettings({true, true, 1});
  EXPECT_EQ(bank.playing(), 1);
}

// The browser opens its sound after the first frame, when the scene's music
// already goes: the bank coming in then plays it, once.
TEST_F(SoundBankTest, ABankInstalledLateStartsTheLoopsAlreadyGoing) {
  // The loop has to be going before the bank is installed, so this setup comes ahead of opening
  // it.
  auto& music = eng->create("Music").addComponent<engine::AudioSource>();
  music.clip = engine::clips::Music;
  music.loop = true;
  music.music = true;
  music.gameObject().setActive(false);
  music.gameObject().setActive(true);
  std::string why;
  if (!bank.open(why)) GTEST_SKIP() << "no audio driver at all here (" << why << ")";
  bank.waitUntilReady();
  bank.install(*eng);
  EXPECT_EQ(bank.playing(), 1);
  // Applying unchanged settings goes over the running loop again and must leave it on its single
  // channel.
  eng->audio().setSettings(eng->audio().settings());
  EXPECT_EQ(bank.playing(), 1) << "not started twice";
  music.gameObject().setActive(false);
  EXPECT_EQ(bank.playing(), 0);
}

}  // namespace
