// The bot of --autoplay plays through the real screens: consent, menus,
// selection and a whole duel, and its win is paid and saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

TEST(Autoplay, PlaysFromTheSplashThroughAWonDuel) {
  // Its own folder per process: several checkouts may run the suite at once.
  const auto dir = std::filesystem::temp_directory_path() / ("slapduel-autoplay-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // 70 s of play: long enough for the screens, one duel at level 1 and its panel.
  const std::string cmd = std::string("'") + SLAPDUEL_EXE +
                          "' --headless --autoplay --seed 3 --frames 4200 --data-dir '" + dir.string() +
                          "' 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) out += buf;
  ASSERT_EQ(pclose(p), 0) << out;
  EXPECT_NE(out.find("autoplay: 1 duels ended, level 2"), std::string::npos) << out;

  std::ifstream save(dir / "SavedGame.json");
  const auto j = nlohmann::json::parse(save, nullptr, false);
  ASSERT_TRUE(j.is_object());
  EXPECT_EQ(j["Level"], 2);
  EXPECT_GT(j["Coins"].get<int>(), 150);  // health left + 50 x 2 + 100
  save.close();
  std::filesystem::remove_all(dir);
}

}  // namespace
