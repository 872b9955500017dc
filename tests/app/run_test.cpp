// One run's own parts (the state line's sections, the driver's commands) live
// in its run object: a second run starts from the wiring alone, and the page
// reaches whichever run still lives.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/run.h"
#include "support/fresh_run.h"

namespace {

using AppRun = FreshRun;

TEST_F(AppRun, WhatOneRunAddsIsGoneInTheNext) {
  std::ostringstream out, err;
  std::string wiredLine;
  {
    app::Run first;
    engine::Engine& e = first.engine();
    wiredLine = first.stateLine();
    first.driver.addCommand("ping", [](engine::Engine&, const std::vector<std::string>&, std::ostream& o, std::ostream&) {
      o << "pong\n";
      return app::DriverResult::Continue;
    });
    first.state.add("extra", [](engine::Engine&) { return app::Json(7); });
    EXPECT_EQ(first.driver.runLine(e, "ping", out, err), app::DriverResult::Continue);
    EXPECT_EQ(first.state.build(e)["extra"], 7);
  }
  app::Run second;
  engine::Engine& e = second.engine();
  EXPECT_EQ(second.driver.runLine(e, "ping", out, err), app::DriverResult::Failed);
  EXPECT_EQ(err.str().rfind("unknown command: ping", 0), 0u) << err.str();
  EXPECT_FALSE(second.state.build(e).contains("extra"));
  EXPECT_EQ(second.stateLine(), wiredLine) << "the same sections, in the same order";
  EXPECT_EQ(out.str(), "pong\n");
}

TEST_F(AppRun, ThePageReachesTheNewestLivingRun) {
  endRun();
  EXPECT_EQ(app::Run::current(), nullptr);
  auto first = std::make_unique<app::Run>();
  auto second = std::make_unique<app::Run>();
  EXPECT_EQ(app::Run::current(), second.get());
  first.reset();  // out of order: the newer one stays
  EXPECT_EQ(app::Run::current(), second.get());
  auto third = std::make_unique<app::Run>();
  third.reset();
  EXPECT_EQ(app::Run::current(), second.get());
  second.reset();
  EXPECT_EQ(app::Run::current(), nullptr);
}

}  // namespace
