// One run's own parts (the state line's sections, the driver's commands, the
// advert consent taken back, the input tape, the random numbers) live in its
// run object and its engine: a second run starts from nothing and leaves the
// first as it was.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ads/ad_mediation.h"
#include "app/run.h"
#include "engine/engine.h"
#include "engine/input_tape.h"
#include "engine/random.h"
#include "support/fresh_run.h"

namespace {

using AppRun = FreshRun;

TEST_F(AppRun, WhatOneRunAddsIsGoneInTheNext) {
  std::ostringstream out, err;
  // Taken before anything is added, so it is the baseline that the second run's line must equal.
  std::string wiredLine;
  {
    app::Run first;
    engine::Engine& e = first.engine();
    wiredLine = first.stateLine();
    first.driver.addCommand("ping",
                            [](engine::Engine&, const std::vector<std::string>&, std::ostream& o, std::ostream&) {
                              o << "pong\n";
                              return app::DriverResult::Continue;
                            });
    first.state.add("extra", [](engine::Engine&) { return app::Json(7); });
    // The streams are declared outside the block and outlive this run, so its "pong" is still in
    // them for the last check.
    EXPECT_EQ(first.driver.runLine(e, "ping", out, err), app::DriverResult::Continue);
    EXPECT_EQ(first.state.build(e)["extra"], 7);
  }
  app::Run second;
  engine::Engine& e = second.engine();
  EXPECT_EQ(second.driver.runLine(e, "ping", out, err), app::DriverResult::Failed);
  // Searching back from position 0 can match only at the very start, so nothing may have been
  // written to the error stream before this message.
  EXPECT_EQ(err.str().rfind("unknown command: ping", 0), 0u) << err.str();
  EXPECT_FALSE(second.state.build(e).contains("extra"));
  EXPECT_EQ(second.stateLine(), wiredLine) << "the same sections, in the same order";
  EXPECT_EQ(out.str(), "pong\n");
}

TEST_F(AppRun, WhatARunTakesBackOrDrawsStaysWithIt) {
  AdMediation::withdrawAdverts(*eng);
  engine::InputTape::setPlaying(*eng, true);
  // The first draw from the fixture's engine. It has to equal the first draw under seed 1234
  // below, so an earlier draw in this test would break that comparison. The wide range, up to
  // 1073741824, makes a match by chance very unlikely.
  const int drawn = eng->random().range(0, 1 << 30);
  {
    app::RunOptions o;
    o.seed = 1234;
    app::Run beside(o);
    engine::Engine& e = beside.engine();
    EXPECT_FALSE(AdMediation::advertsWithdrawn(e));
    EXPECT_FALSE(engine::InputTape::playing(e));
    EXPECT_EQ(e.random().range(0, 1 << 30), drawn) << "the same seed draws the same, whatever the other run drew";
  }
  EXPECT_TRUE(AdMediation::advertsWithdrawn(*eng));
  EXPECT_TRUE(engine::InputTape::playing(*eng));
  engine::Random fresh;
  // Rebuilds the expected sequence: the first draw is thrown away because the fixture's engine has
  // already made it, so both generators are compared on their second.
  fresh.seed(1234);
  (void)fresh.range(0, 1 << 30);
  EXPECT_EQ(eng->random().range(0, 1 << 30), fresh.range(0, 1 << 30)) << "the other run drew nothing of this one's";
  engine::InputTape::setPlaying(*eng, false);
}

}  // namespace
