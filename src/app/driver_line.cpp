/*
 * Turns one raw script line into a DriverLine without touching the engine. The line is split at
 * blanks, the first word selects the form, and the arguments are checked against it; a mismatch
 * becomes kind Bad with a message. The helpers above the parser read strict numbers and prepare
 * user text for those messages.
 */
#include "app/driver_line.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/decimal_text.h"

namespace app {
namespace {

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") + 1 - first);
}

// Plain decimal digits only: no sign, no point, no exponent.
bool wholeNumber(const std::string& s, std::uint64_t& out) {
  // The digit test comes first; from_chars then refuses a number too large for 64 bits.
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// A decimal number such as 4, 1.5 or 2e1; no infinity, NaN or hexadecimal.
bool decimalNumber(const std::string& s, double& out) {
  // readDecimal accepts a leading minus, so the first character is tested here; this keeps waits
  // from being negative, and refuses "-0" too.
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.')) return false;
  return readDecimal(s, out);
}

std::string fixed(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

// The limit counts bytes before the dots: 45 bytes come out as 40 plus "...". The cast to unsigned
// keeps bytes from 0x80 up, as in UTF-8 names, from looking negative and turning into '?'.
std::string shownInMessage(const std::string& text, std::size_t limit) {
  std::string out = text.size() > limit ? text.substr(0, limit) : text;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (text.size() > limit) out += "...";
  return out;
}

std::string quotedInMessage(const std::string& text) {
  std::string out = "\"";
  out += shownInMessage(text);
  out += '"';
  return out;
}

DriverLine parseDriverLine(const std::string& raw) {
  DriverLine d;
  std::istringstream in(raw);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  // Blank lines and comments keep the default kind, Empty. Words read with >> are never empty, so
  // w[0][0] exists.
  if (w.empty() || w[0][0] == '#') return d;
  const std::string& cmd = w[0];
  auto bad = [&](std::string message) {
    d.kind = DriverLine::Kind::Bad;
    // wholeNumber may already have stored a count above the limit; a Bad line must not carry it.
    d.frames = 0;
    d.error = std::move(message);
    return d;
  };
  auto found = [&] { return w.size() < 2 ? std::string("nothing") : quotedInMessage(w[1]); };

  if (cmd == "wait") {
    double seconds = 0;
    if (w.size() != 2 || !decimalNumber(w[1], seconds) || seconds > kMaxWaitSeconds)
      return bad("usage: wait SECONDS (a number from 0 to " + fixed(kMaxWaitSeconds) + "), found " + found());
    d.kind = DriverLine::Kind::Frames;
    // Rounds to the nearest frame: 1.5 s gives 90, 0.01 s gives 0.6 and so 1, 0.008 s gives 0.48
    // and so 0. The limit check above keeps the product far inside the integer's range.
    d.frames = static_cast<std::uint64_t>(std::llround(seconds * 60.0));
    return d;
  }
  if (cmd == "frames") {
    if (w.size() != 2 || !wholeNumber(w[1], d.frames) || d.frames > kMaxFrames)
      return bad("usage: frames N (a whole number from 0 to " + std::to_string(kMaxFrames) + "), found " + found());
    d.kind = DriverLine::Kind::Frames;
    return d;
  }
  if (cmd == "click") {
    // The name is the rest of the line: object names may hold blanks.
    d.name = trimmed(raw.substr(raw.find("click") + 5));
    if (d.name.empty()) return bad("usage: click NAME");
    d.kind = DriverLine::Kind::Click;
    return d;
  }
  if (cmd == "key") {
    if (w.size() != 2 || (w[1] != "escape" && w[1] != "space")) return bad("usage: key escape|space");
    d.kind = DriverLine::Kind::Key;
    d.name = w[1];
    return d;
  }
  if (cmd == "state" || cmd == "quit") {
    d.kind = cmd == "state" ? DriverLine::Kind::State : DriverLine::Kind::Quit;
    return d;
  }
  d.kind = DriverLine::Kind::Other;
  // cmd refers into w, so it must not be read after this move.
  d.words = std::move(w);
  return d;
}

}  // namespace app
