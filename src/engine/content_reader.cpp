/*
 * Checks JSON values while reading them, and turns a mismatch into a ContentError that names the
 * place. readJsonFile makes the document, and a JsonAt at "$" walks down from it: operator[] and
 * elements() hand out new JsonAt values with a longer path, and the typed readers check the value
 * there or end in fail(). The colour, vector and shape readers are built on those. A JsonAt only
 * points into the document, so the document must outlive it.
 */
#include "engine/content_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string describe(const nlohmann::json& v) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (s.size() > 40) s = s.substr(0, 40) + "...";
    return "the text \"" + s + "\"";
  }
  if (v.is_number() || v.is_boolean()) return v.dump();
  if (v.is_null()) return "null";
  return std::string("an ") + (v.is_object() ? "object" : "array");
}

// Puts " or " before the last choice and commas before the others: three choices a, b, c give "a",
// "b" or "c", and a single one stands alone.
std::string joinChoices(const std::vector<std::string>& choices) {
  std::string out;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (i) out += i + 1 == choices.size() ? " or " : ", ";
    out += "\"" + choices[i] + "\"";
  }
  return out;
}

// The parser's text without its "[json.exception.parse_error.101] " prefix.
std::string withoutId(const nlohmann::json::exception& e) {
  std::string what = e.what();
  if (auto cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
  return what;
}

}  // namespace

void JsonAt::fail(const std::string& expected) const {
  throw ContentError(path_ + ": expected " + expected + ", found " + describe(*v_));
}

void JsonAt::requireObject() const {
  if (!v_->is_object()) fail("an object");
}

JsonAt JsonAt::operator[](const char* key) const {
  requireObject();
  auto it = v_->find(key);
  // A missing member is reported under its own path, such as "$.size", although there is no value
  // to describe. A member that is null passes here and fails in the typed reader instead, with
  // "found null".
  if (it == v_->end()) throw ContentError(path_ + "." + key + ": expected a member \"" + key + "\", found none");
  return JsonAt(*it, path_ + "." + key);
}

bool JsonAt::has(const char* key) const {
  requireObject();
  auto it = v_->find(key);
  // Null counts as absent, so the ...Or readers give their fallback for it. They still fail on a
  // member that is there with a wrong type or range.
  return it != v_->end() && !it->is_null();
}

std::vector<JsonAt> JsonAt::elements() const {
  if (!v_->is_array()) fail("an array");
  std::vector<JsonAt> out;
  for (std::size_t i = 0; i < v_->size(); ++i) out.emplace_back((*v_)[i], path_ + "[" + std::to_string(i) + "]");
  return out;
}

int JsonAt::integer(int lo, int hi) const {
  const std::string range = lo == INT_MIN && hi == INT_MAX ? "an integer"
                            : hi == INT_MAX                ? "an integer of at least " + std::to_string(lo)
                                            : "an integer from " + std::to_string(lo) + " to " + std::to_string(hi);
  if (!v_->is_number_integer()) {
    // 3.0 is as good as 3 in a hand-written file.
    if (!v_->is_number_float() || std::floor(v_->get<double>()) != v_->get<double>()) fail(range);
  }
  const double d = v_->get<double>();
  // The range is checked as a double before the cast, since casting a value that int cannot hold
  // is undefined: 3e9 fails here. A double holds every 32-bit integer exactly, so nothing in range
  // is rounded.
  if (d < lo || d > hi) fail(range);
  return static_cast<int>(d);
}

float JsonAt::number(float lo, float hi) const {
  const std::string range = "a number from " + nlohmann::json(lo).dump() + " to " + nlohmann::json(hi).dump();
  if (!v_->is_number()) fail(lo == -1e9f ? "a number" : range);
  const double d = v_->get<double>();
  if (d < lo || d > hi) fail(range);
  return static_cast<float>(d);
}

bool JsonAt::boolean() const {
  if (!v_->is_boolean()) fail("true or false");
  return v_->get<bool>();
}

std::string JsonAt::string() const {
  if (!v_->is_string()) fail("a text");
  return v_->get<std::string>();
}

std::string JsonAt::oneOf(const std::vector<std::string>& choices) const {
  if (v_->is_string()) {
    const std::string s = v_->get<std::string>();
    for (auto& c : choices)
      if (c == s) return s;
  }
  // No return is needed after this: fail() is [[noreturn]]. A value that is not a text ends here
  // too, so it gets the same list of choices.
  fail("one of " + joinChoices(choices));
}

int JsonAt::integerOr(const char* key, int fallback, int lo, int hi) const {
  return has(key) ? (*this)[key].integer(lo, hi) : fallback;
}
float JsonAt::numberOr(const char* key, float fallback, float lo, float hi) const {
  return has(key) ? (*this)[key].number(lo, hi) : fallback;
}
bool JsonAt::booleanOr(const char* key, bool fallback) const { return has(key) ? (*this)[key].boolean() : fallback; }
std::string JsonAt::stringOr(const char* key, const std::string& fallback) const {
  return has(key) ? (*this)[key].string() : fallback;
}

bool isHexColour(const std::string& s) {
  // The length is tested first, so s[0] is not read on an empty text. "#ff8800" has 7 characters,
  // "#ff880080" has 9.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

Color readColour(const JsonAt& j) {
  const std::string s = j.string();
  if (!isHexColour(s)) j.fail("a colour \"#rrggbb\" or \"#rrggbbaa\"");
  return Color::fromHex(s);
}

Vec3 readVec3(const JsonAt& j, const char* expected) {
  const auto xs = j.elements();
  // A wrong count is reported at the array's path; a wrong element is reported at its own, such as
  // "$.pos[1]".
  if (xs.size() != 3) j.fail(expected);
  return {xs[0].number(), xs[1].number(), xs[2].number()};
}

Shape readShape(const JsonAt& j, Shape listedFirst) {
  // In the order of Shape's enumerators.
  static const std::vector<std::string> names = {"Sphere", "Capsule", "Box", "Plane", "Cylinder"};
  std::vector<std::string> choices = {names[static_cast<std::size_t>(listedFirst)]};
  for (const std::string& name : names)
    if (name != choices.front()) choices.push_back(name);
  const std::string name = j.oneOf(choices);
  // The index is looked up in names, not in choices, whose order depends on listedFirst. With Box
  // first, "Plane" is fourth in both, but "Sphere" is 0 in names and 1 in choices. oneOf has
  // already refused unknown names, so find cannot miss.
  return static_cast<Shape>(std::find(names.begin(), names.end(), name) - names.begin());
}

std::string oneLine(std::string message) {
  // The cast keeps bytes from 0x80 up, which make up UTF-8 letters; as a signed char they would be
  // negative and turn into '?'.
  for (char& c : message)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return message;
}

nlohmann::json readJsonFile(const std::string& file) {
  std::error_code ec;
  // Opening a folder as a stream can succeed on some systems, so it is ruled out first. With the
  // error code the test does not throw on a missing file, which then fails at the open below.
  if (std::filesystem::is_directory(file, ec)) throw ContentError("cannot be read: it is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError("cannot be read");
  std::stringstream buf;
  buf << in.rdbuf();
  try {
    return nlohmann::json::parse(buf.str());
  } catch (const nlohmann::json::exception& e) {
    // Not only syntax errors: a number no double can hold (1e400) comes as
    // an out-of-range error, and it is a broken file all the same.
    throw ContentError("$: expected valid JSON, found a " + withoutId(e));
  }
}

}  // namespace engine
