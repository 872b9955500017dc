/*
 * Writes a recording as lines of text and parses it back into a Replay. The write functions rely
 * on being called in file order: the start, then inputs and frame lengths as they come, then the
 * end. readReplay passes through the same order: the magic line, header lines up to "inputs",
 * frame lines up to "end", then one "final" line, and a line that breaks the format ends the read
 * with its number in the message. The helpers at the top pair a writer with its reader, so a
 * change to one needs the same change in the other.
 */
#include "app/replay_file.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <type_traits>

#include "app/decimal_text.h"

namespace app {
namespace {
// readReplay compares the whole first line with this text, so a changed text turns away the
// recordings made before.
constexpr const char* kMagic = "slapduel replay 1";
// A recording is written by the game; anything far larger than a long
// session's is not one.
constexpr std::size_t kMaxLine = 4u << 20;
constexpr std::size_t kMaxFiles = 32;

// Gives two lower-case digits per byte, high half first: the byte 0x2f becomes "2f".
std::string hex(const std::string& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // Read as unsigned: where char is signed, a byte from 0x80 up would be negative and index before
  // the table.
  for (unsigned char c : bytes) {
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0x0f]);
  }
  return out;
}

// Turns digit pairs back into bytes: "2f" gives 2 * 16 + 15 = 47. An odd length or a character
// outside 0-9 and a-f, upper case included, fails, and out may then hold the bytes decoded so far.
// Empty text succeeds with no bytes.
bool unhex(const std::string& text, std::string& out) {
  if (text.size() % 2) return false;
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  out.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return true;
}

std::string exact(double v) {
  std::ostringstream s;
  // With max_digits10 significant digits no two doubles share a text; fewer could bring back a
  // slightly different frame length and so a different run.
  s.precision(std::numeric_limits<double>::max_digits10);
  s << v;
  return s.str();
}

template <class T>
bool number(const std::string& s, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    return readDecimal(s, out);
  } else {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // The whole word has to be used up: "12x" stops at the x and fails, as do an empty word and a
    // value outside T's range.
    return ec == std::errc{} && p == end;
  }
}

// Escape and Space are the two keys the format has words for; another key needs its word both here
// and in keyNamed.
const char* keyName(engine::Key k) { return k == engine::Key::Escape ? "escape" : "space"; }
bool keyNamed(const std::string& s, engine::Key& k) {
  if (s == "escape")
    k = engine::Key::Escape;
  else if (s == "space")
    k = engine::Key::Space;
  else
    return false;
  return true;
}

// The rest of the line after `words` space-separated words.
std::string after(const std::string& line, int words) {
  // Works on the raw line so that a text with spaces of its own stays whole: for "61 start press
  // 17 Play Again" and 4 words it gives "Play Again". With too few spaces the result is empty.
  std::size_t at = 0;
  for (int i = 0; i < words; ++i) {
    at = line.find(' ', at);
    if (at == std::string::npos) return {};
    ++at;
  }
  return line.substr(at);
}
}  // namespace

void writeReplayStart(std::ostream& out, const ReplayStart& s) {
  out << kMagic << "\n";
  out << "build " << s.build << "\n";
  out << "content " << s.content << "\n";
  out << "seed " << s.seed << "\n";
  out << "platform " << engine::platformName(s.platform) << "\n";
  out << "scene " << s.scene << "\n";
  out << "window " << s.width << " " << s.height << "\n";
  if (s.adsFill) out << "ads-fill " << exact(*s.adsFill) << "\n";
  if (s.adsLatency) out << "ads-latency " << exact(*s.adsLatency) << "\n";
  for (const auto& [name, bytes] : s.files) out << "file " << name << " " << hex(bytes) << "\n";
  // The flush hands the header to the file before the first input, so it is there even if the run
  // never reaches its end line.
  out << "inputs\n" << std::flush;
}

void writeReplayInput(std::ostream& out, const engine::InputEvent& ev) {
  out << ev.frame << (ev.inFrame ? " start " : " before ");
  switch (ev.kind) {
    // The name goes last because it may contain spaces; readReplay takes all that follows the id
    // as the name.
    case engine::InputEvent::Kind::Press: out << "press " << ev.object << " " << ev.name; break;
    case engine::InputEvent::Kind::Key: out << "key " << keyName(ev.key); break;
    case engine::InputEvent::Kind::Shortcut: out << "shortcut " << keyName(ev.key); break;
    case engine::InputEvent::Kind::AppPause: out << "pause " << (ev.paused ? 1 : 0); break;
  }
  out << "\n";
}

void writeReplayFrameSeconds(std::ostream& out, std::uint64_t frame, double seconds) {
  out << frame << " dt " << exact(seconds) << "\n";
}

// finalState has to be a single line, as dump() without an indent gives it, because the reader
// takes just one final line.
void writeReplayEnd(std::ostream& out, std::uint64_t endFrame, const std::string& finalState) {
  out << "end " << endFrame << "\n";
  out << "final " << finalState << "\n" << std::flush;
}

bool readReplay(std::istream& in, Replay& r, std::string& error) {
  // Nothing of an earlier read stays in r. After a failure it holds what was parsed up to the bad
  // line, so use it only on true.
  r = Replay{};
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(lineNo) + ": " + what;
    return false;
  };
  std::string line;
  auto next = [&]() -> bool {
    if (!std::getline(in, line)) return false;
    ++lineNo;
    // Drops the carriage return of a CRLF ending, which would otherwise spoil the comparison with
    // the magic line and stick to texts taken by after().
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  };
  if (!next() || line != kMagic) {
    lineNo = 1;
    return fail("not a Slap Duel recording (it should start with \"" + std::string(kMagic) + "\")");
  }
  bool inputs = false, ended = false, haveFinal = false;
  std::uint64_t lastFrame = 0;
  while (next()) {
    if (line.size() > kMaxLine) return fail("line too long");
    std::istringstream words(line);
    std::vector<std::string> w;
    // This split skips runs of blanks while after() counts single spaces, so texts come out right
    // only with one space between the words before them, as the writers put it.
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    if (ended) {
      if (w[0] != "final" || haveFinal) return fail("nothing may follow the final state");
      r.finalState = after(line, 1);
      haveFinal = true;
      continue;
    }
    if (!inputs) {
      const std::string& key = w[0];
      if (key == "build" || key == "content") {
        (key == "build" ? r.start.build : r.start.content) = after(line, 1);
      } else if (key == "seed") {
        if (w.size() != 2 || !number(w[1], r.start.seed)) return fail("expected: seed N");
      } else if (key == "platform") {
        const auto platform = w.size() == 2 ? engine::platformNamed(w[1]) : std::nullopt;
        if (!platform) return fail("expected: platform android|desktop");
        r.start.platform = *platform;
      } else if (key == "scene") {
        if (w.size() != 2) return fail("expected: scene NAME");
        r.start.scene = w[1];
      } else if (key == "window") {
        if (w.size() != 3 || !number(w[1], r.start.width) || !number(w[2], r.start.height) || r.start.width < 1 ||
            r.start.height < 1 || r.start.width > 8192 || r.start.height > 8192)
          return fail("expected: window WIDTH HEIGHT");
      } else if (key == "ads-fill" || key == "ads-latency") {
        double v = 0;
        // NaN answers false to both range comparisons and would slip past them, hence the isfinite
        // check. The fill is held to 0 to 1; the latency has no upper limit.
        if (w.size() != 2 || !number(w[1], v) || !std::isfinite(v) || v < 0 || (key == "ads-fill" && v > 1))
          return fail("expected: " + key + " NUMBER");
        (key == "ads-fill" ? r.start.adsFill : r.start.adsLatency) = v;
      } else if (key == "file") {
        std::string bytes;
        // A plain file name: the recording never says where else to write.
        // An empty file has no hex digits at all.
        if (w.size() < 2 || w.size() > 3 || w[1].find('/') != std::string::npos || w[1] == "." || w[1] == ".." ||
            !unhex(w.size() == 3 ? w[2] : "", bytes))
          return fail("expected: file NAME HEX");
        // Checked before the insert: once 32 names are held, a further file line fails, even one
        // that repeats a name. Below that, a repeated name replaces the earlier bytes.
        if (r.start.files.size() >= kMaxFiles) return fail("too many files");
        r.start.files[w[1]] = std::move(bytes);
      } else if (key == "inputs") {
        inputs = true;
      } else {
        return fail("unknown line \"" + key + "\"");
      }
      continue;
    }
    if (w[0] == "end") {
      // The end may fall on the frame of the last line but not before it: after an input at 120,
      // "end 120" passes and "end 119" fails.
      if (w.size() != 2 || !number(w[1], r.endFrame) || r.endFrame < lastFrame)
        return fail("expected: end FRAME, not before the last input");
      ended = true;
      continue;
    }
    std::uint64_t frame = 0;
    if (w.size() < 3 || !number(w[0], frame))
      return fail("expected: FRAME start|before INPUT, FRAME dt SECONDS or end FRAME");
    // Equal frames are fine, as one frame can take several inputs. A step back has to fail because
    // the player walks the inputs with a single forward index.
    if (frame < lastFrame) return fail("frames out of order");
    lastFrame = frame;
    if (w[1] == "dt") {
      double s = 0;
      if (w.size() != 3 || !number(w[2], s) || !std::isfinite(s) || s <= 0 || s > 10)
        return fail("expected: FRAME dt SECONDS");
      r.frameSeconds[frame] = s;
      continue;
    }
    engine::InputEvent ev;
    ev.frame = frame;
    if (w[1] != "start" && w[1] != "before") return fail("expected start or before after the frame");
    ev.inFrame = w[1] == "start";
    if (w[2] == "press") {
      ev.kind = engine::InputEvent::Kind::Press;
      // Skips the frame, start or before, press and the id. On a line that is too short the name
      // is empty, and the word count below rejects it.
      ev.name = after(line, 4);
      if (w.size() < 5 || !number(w[3], ev.object)) return fail("expected: FRAME start|before press ID NAME");
    } else if (w[2] == "key" || w[2] == "shortcut") {
      ev.kind = w[2] == "key" ? engine::InputEvent::Kind::Key : engine::InputEvent::Kind::Shortcut;
      if (w.size() != 4 || !keyNamed(w[3], ev.key)) return fail("expected: " + w[2] + " escape|space");
    } else if (w[2] == "pause") {
      ev.kind = engine::InputEvent::Kind::AppPause;
      if (w.size() != 4 || (w[3] != "0" && w[3] != "1")) return fail("expected: pause 0|1");
      ev.paused = w[3] == "1";
    } else {
      return fail("unknown input \"" + w[2] + "\"");
    }
    r.inputs.push_back(std::move(ev));
  }
  if (!inputs || !ended) {
    // Points the message one past the last line read, where the next line was expected.
    ++lineNo;
    return fail("the recording stops early (no end line): the run that made it did not finish");
  }
  if (!haveFinal) return fail("the recording has no final state");
  // A missing seed, platform, scene or window line leaves the default from ReplayStart. Build and
  // content have no default, and replayMismatch needs both for its comparison.
  if (r.start.build.empty() || r.start.content.empty()) return fail("the recording names no build or content");
  return true;
}

}  // namespace app
