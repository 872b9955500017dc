#include "app/options.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"Slap Duel"};
  cli.add_flag("--headless", o.headless, "No window and no audio device; frames of exactly 1/60 s");
  cli.add_option("--data-dir", o.dataDir, "Folder for the save file, preferences and analytics");
  cli.add_option("--seed", o.seed, "Seed of the random generator");
  cli.add_option("--log", o.logFile, "Also write every log line to this file");
  cli.add_option("--platform", o.platform, "How platform rules behave (the back key)")
      ->check(CLI::IsMember({"android", "desktop"}));
  cli.add_option("--scene", o.scene, "Start in this scene");
  cli.add_option("--content", o.contentDir, "Read the content files from this folder")->check(CLI::ExistingDirectory);
  cli.add_option("--script", o.script, "Driver commands, one per line (- for standard input)");
  cli.add_flag("--autoplay", o.autoplay, "A bot plays the game through its screens");
  cli.add_option("--ads-fill", o.adsFill, "Share of advert requests that are filled, 0 to 1")->check(CLI::Range(0.0, 1.0));
  cli.add_option("--ads-latency", o.adsLatency, "Seconds an advert takes to load")->check(CLI::NonNegativeNumber);
  cli.add_option("--screenshot", o.screenshot, "Write the last frame drawn as a PNG");
  cli.add_option("--frames", o.frames, "Frames to draw before the screenshot and exit")->check(CLI::NonNegativeNumber);
  cli.add_option("--width", o.width, "Window width")->check(CLI::Range(90, 8192));
  cli.add_option("--height", o.height, "Window height")->check(CLI::Range(160, 8192));
  auto* record = cli.add_option("--record", o.record, "Write every input of the run, with its frame, to this file");
  auto* replay = cli.add_option("--replay", o.replay, "Play a recorded run back, frame for frame, in a fresh data folder")
                     ->check(CLI::ExistingFile);
  replay->excludes(record);
  // A replay starts as its recording did.
  for (const char* other : {"--script", "--autoplay", "--data-dir", "--scene", "--seed", "--platform", "--ads-fill",
                            "--ads-latency", "--width", "--height"})
    replay->excludes(cli.get_option(other));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
