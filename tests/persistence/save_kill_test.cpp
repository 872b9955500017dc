// Short forms of the save path's hard runs (scripts/save_stress.sh runs the
// long ones): a saving process killed at random moments, and saves whose
// system calls fail at random.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "engine/atomic_file.h"
#include "support/fresh_run.h"

namespace {

class SaveStress : public FreshRun {
 protected:
  // Runs the harness on this test's data folder; its line of figures.
  std::string run(const std::string& options) {
    const std::string out = dataDir + ".out";
    const std::string cmd =
        std::string("'") + SLAPDUEL_SAVE_KILL + "' --dir '" + dataDir + "/run' " + options + " >'" + out + "' 2>&1";
    const int raw = std::system(cmd.c_str());
    std::string text;
    engine::readWholeFile(out, text);
    std::filesystem::remove(out);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << text;
    return text;
  }
};

TEST_F(SaveStress, KilledWhileSavingTheNextStartLoadsTheLastSaveAndLeavesNoTemporary) {
  const std::string figures = run("--kills 150 --seed 11");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      figures, m, std::regex(R"(kills 150, saves (\d+), saves lost 0, .*temporaries after the next start 0)")))
      << figures;
  EXPECT_GT(std::stol(m[1]), 0) << "the kills came while saves were being made";
}

TEST_F(SaveStress, RandomFailingCallsNeverLoseASaveOrLeakADescriptor) {
  const std::string figures = run("--faults 400 --seed 5");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      figures, m,
      std::regex(
          R"(injected faults (\d+), failed saves (\d+), saves lost 0, descriptors leaked 0, temporaries left 0)")))
      << figures;
  EXPECT_GT(std::stol(m[1]), 200);
}

}  // namespace
