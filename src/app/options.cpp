/*
 * Turns the command line into Options with CLI11. Plain values are bound straight to their fields,
 * while the seed, the platform and the advert numbers pass through checks of their own. Failures
 * of these checks surface as parse errors, so they end in the same catch blocks as an unknown
 * flag. Defaults are those already in the Options passed in.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "app/decimal_text.h"

namespace app {
namespace {

// A number within [lo, hi]; CLI11's own range checks let NaN through.
CLI::Validator finiteIn(double lo, double hi) {
  // A stream writes the bounds as "0" and "3600", where std::to_string would give "0.000000" and
  // "3600.000000".
  std::ostringstream words;
  words << "a number from " << lo << " to " << hi;
  const std::string range = words.str();
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double v = 0;
        // Both bounds are allowed: for 0 to 1, "1" passes and "1.5" is refused. NaN would slip
        // past the two comparisons, but readDecimal has already rejected it.
        if (!readDecimal(text, v) || v < lo || v > hi) return "expected " + range + ", found " + text;
        return "";
      },
      range);
}

// The seed is any 64-bit value, written in plain digits; nothing is clamped.
void readSeed(const std::string& text, std::optional<unsigned long long>& out) {
  // from_chars reports a value above 64 bits through ec, and the digit check turns away signs,
  // spaces and trailing letters.
  std::uint64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || ec != std::errc() ||
      end != text.data() + text.size())
    throw CLI::ValidationError("--seed", "expected a whole number from 0 to " +
                                             std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", found " +
                                             text);
  out = v;
}

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"Slap Duel"};
  cli.add_flag("--headless", o.headless, "No window and no audio device; frames of exactly 1/60 s");
  cli.add_option("--data-dir", o.dataDir, "Folder for the save file, preferences and analytics");
  cli.add_option_function<std::string>(
      "--seed", [&o](const std::string& text) { readSeed(text, o.seed); }, "Seed of the random generator");
  cli.add_option("--log", o.logFile, "Also write every log line to this file");
  // The dereference relies on the IsMember check, which CLI11 runs before the callback, so a name
  // outside the list does not reach platformNamed.
  cli.add_option_function<std::string>(
         "--platform", [&o](const std::string& name) { o.platform = *engine::platformNamed(name); },
         "How platform rules behave (the back key)")
      ->check(CLI::IsMember({"android", "desktop"}));
  cli.add_option("--scene", o.scene, "Start in this scene");
  cli.add_option("--content", o.contentDir, "Read the content files from this folder")->check(CLI::ExistingDirectory);
  cli.add_option("--script", o.script, "Driver commands, one per line (- for standard input)");
  cli.add_flag("--autoplay", o.autoplay, "A bot plays the game through its screens");
  cli.add_option("--ads-fill", o.adsFill, "Share of advert requests that are filled, 0 to 1")->check(finiteIn(0, 1));
  cli.add_option("--ads-latency", o.adsLatency, "Seconds an advert takes to load, 0 to 3600")->check(finiteIn(0, 3600));
  cli.add_option("--screenshot", o.screenshot, "Write the last frame drawn as a PNG");
  cli.add_option("--frames", o.frames, "Frames to draw before the screenshot and exit")->check(CLI::NonNegativeNumber);
  cli.add_option("--width", o.width, "Window width")->check(CLI::Range(90, 8192));
  cli.add_option("--height", o.height, "Window height")->check(CLI::Range(160, 8192));
  auto* record = cli.add_option("--record", o.record, "Write every input of the run, with its frame, to this file");
  auto* replay =
      cli.add_option("--replay", o.replay, "Play a recorded run back, frame for frame, in a fresh data folder")
          ->check(CLI::ExistingFile);
  // Giving both is a usage error. The loop below looks options up by name, so it has to come after
  // they have all been added.
  replay->excludes(record);
  // A replay starts as its recording did.
  for (const char* other : {"--script", "--autoplay", "--data-dir", "--scene", "--seed", "--platform", "--ads-fill",
                            "--ads-latency", "--width", "--height"})
    replay->excludes(cli.get_option(other));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp derives from ParseError and must be caught first, or --help would end with
    // status 2; exit prints the help and answers 0.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // Called for the message it prints; its own code is dropped, so every usage error ends with 2.
    cli.exit(e);
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
