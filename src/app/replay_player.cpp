/*
 * Drives an engine through a recorded run and compares where it ends up. playReplay switches the
 * input tape to playing, hooks a Feed into the start of each frame and steps the engine to the
 * recorded end frame; the Feed gives inputs from that hook and again after each step, moving one
 * index through the list. Afterwards the state is printed and checked in the order of likely
 * cause: an input that failed, a run that stopped short, then a state that differs.
 */
#include "app/replay_player.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "app/state.h"
#include "engine/engine.h"
#include "engine/input_tape.h"

namespace app {
namespace {
constexpr const char* kFeedHook = "replay.feed";
// Has to equal the 1.0 / 60.0 in Recorder::start, which writes no line for frames of exactly that
// length.
constexpr double kFrame = 1.0 / 60.0;

struct Feed {
  const Replay& replay;
  std::size_t next = 0;
  std::string trouble;  // the first input that could not be given

  // Gives every input taped at this point: at the start of frame `frame`
  // (inFrame) or after it.
  void give(engine::Engine& e, std::uint64_t frame, bool inFrame) {
    const auto& in = replay.inputs;
    // Stops at the first input taped for another point. One whose point has already passed blocks
    // those behind it, and playReplay then counts them as not given.
    while (next < in.size() && in[next].frame == frame && in[next].inFrame == inFrame) {
      const engine::InputEvent& ev = in[next++];
      if (!engine::InputTape::play(e, ev) && trouble.empty())
        trouble = "frame " + std::to_string(frame) + ": the button \"" + ev.name + "\" could not be pressed";
    }
  }
};

std::string valueAt(const Json& j, const std::string& pointer) {
  const Json::json_pointer p(pointer);
  // A path from a diff may exist on one side only, and at() would throw there.
  return j.contains(p) ? j.at(p).dump() : "nothing";
}
}  // namespace

std::string replayMismatch(const ReplayStart& recorded, const std::string& build, const std::string& content) {
  std::string out;
  if (recorded.build != build)
    out +=
        "replay: recorded by build " + recorded.build + "; this is build " + build + ": it may play back differently\n";
  if (recorded.content != content)
    out += "replay: recorded with other content (digest " + recorded.content.substr(0, 12) + ", here " +
           content.substr(0, 12) + "): it may play back differently\n";
  return out;
}

int playReplay(engine::Engine& e, const StateSections& sections, const Replay& r, const ReplayOptions& o,
               std::ostream& out, std::ostream& err) {
  Feed feed{r, 0, {}};
  engine::InputTape::setPlaying(e, true);
  e.ensureSystem(kFeedHook, engine::Phase::FrameStart,
                 [&feed](engine::Engine& eng) { feed.give(eng, eng.frameCount(), true); });
  auto due = std::chrono::steady_clock::now();
  // Inputs taped before the first frame have no step ahead of them, so they are given here.
  feed.give(e, e.frameCount(), false);
  while (e.frameCount() < r.endFrame && !e.quitRequested()) {
    // The recorder notes a length from inside the frame, under that frame's own number; here the
    // step is still to come, so its number is one ahead of the count.
    auto it = r.frameSeconds.find(e.frameCount() + 1);
    const double seconds = it == r.frameSeconds.end() ? kFrame : it->second;
    if (o.realTime) {
      // Counts on from the previous due time and not from now, so that time lost in a slow frame
      // is made up by shorter sleeps.
      due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
      std::this_thread::sleep_until(due);
    }
    e.step(seconds);
    feed.give(e, e.frameCount(), false);
  }
  // The hook holds a reference to the local feed, so it has to go before this function returns.
  e.removeSystem(kFeedHook);
  engine::InputTape::setPlaying(e, false);

  const Json state = sections.build(e);
  out << state.dump() << "\n" << std::flush;
  if (!feed.trouble.empty()) {
    err << "replay: went another way than the recording at " << feed.trouble << "\n";
    return 3;
  }
  if (e.frameCount() != r.endFrame || feed.next != r.inputs.size()) {
    err << "replay: stopped at frame " << e.frameCount() << " with " << (r.inputs.size() - feed.next)
        << " inputs not given; the recording ends at frame " << r.endFrame << "\n";
    return 3;
  }
  const Json recorded = Json::parse(r.finalState, nullptr, false);
  if (recorded.is_discarded() || recorded != state) {
    std::string where = "/";
    if (!recorded.is_discarded()) {
      const Json patch = Json::diff(recorded, state);
      // The patch can be empty although the states differ: ordered_json compares the order of keys
      // too, while diff looks keys up by name.
      if (!patch.empty()) where = patch[0].value("path", "/");
    }
    err << "replay: the final state differs from the recording's, first at " << where << " (recorded "
        << (recorded.is_discarded() ? "nothing readable" : valueAt(recorded, where)) << ", replayed "
        << valueAt(state, where) << ")\n";
    return 3;
  }
  err << "replay: the recorded final state, frame " << e.frameCount() << "\n";
  return 0;
}

}  // namespace app
