// The null backend: frames run as asked and nothing is drawn, so a
// screenshot is refused with a line in the log rather than an empty file.
#include <gtest/gtest.h>

#include <filesystem>

#include "backend/backend.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "support/fresh_run.h"

namespace {

class HeadlessBackend : public FreshRun {};

TEST_F(HeadlessBackend, RunsTheAskedFramesAndDrawsNothing) {
  const auto shown = backend::makeHeadless();
  EXPECT_STREQ(shown->name(), "headless");
  std::string why;
  backend::BackendOptions o;
  o.frames = 90;
  o.screenshot = dataDir + "/shot.png";
  ASSERT_TRUE(shown->open(*eng, o, why)) << why;
  EXPECT_EQ(shown->run(*eng), 0);
  EXPECT_EQ(eng->frameCount(), 90u);
  EXPECT_NEAR(eng->unscaledTime(), 1.5, 1e-9) << "every frame is 1/60 s";
  EXPECT_EQ(shown->finish(*eng), 0) << "after a script there is nothing to draw";
  EXPECT_EQ(eng->frameCount(), 90u);

  std::vector<std::uint8_t> rgb;
  int w = 0, h = 0;
  EXPECT_FALSE(shown->capture(rgb, w, h));
  EXPECT_FALSE(backend::saveScreenshot(*shown, o.screenshot));
  EXPECT_FALSE(std::filesystem::exists(o.screenshot));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Cannot take a screenshot: the window is not open"));
  shown->close();
  shown->close();
}

}  // namespace
