#pragma once
// Checked reading of the game's content files (content/*.json): every value
// is read through its JSON path, so that a broken file is reported as
// "<file>: <path>: expected <what>, found <what>", one line that names the
// exact place. Also the field readers several content files share, and the
// step every content reader takes: parse into fresh content, keep the old
// content when the file is broken (engine/content_slot.h keeps it loaded).
#include <climits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/render.h"

namespace engine {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonAt {
 public:
  JsonAt(const nlohmann::json& value, std::string path) : v_(&value), path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  const nlohmann::json& raw() const { return *v_; }

  // A member that must be there (the value itself must be an object).
  JsonAt operator[](const char* key) const;
  // Whether the object has the member (and it is not null).
  bool has(const char* key) const;
  // Every element of an array, each with its own path.
  std::vector<JsonAt> elements() const;

  int integer(int lo = INT_MIN, int hi = INT_MAX) const;
  float number(float lo = -1e9f, float hi = 1e9f) const;
  bool boolean() const;
  std::string string() const;
  // A text that is one of `choices`.
  std::string oneOf(const std::vector<std::string>& choices) const;

  // Members with a default when absent.
  int integerOr(const char* key, int fallback, int lo = INT_MIN, int hi = INT_MAX) const;
  float numberOr(const char* key, float fallback, float lo = -1e9f, float hi = 1e9f) const;
  bool booleanOr(const char* key, bool fallback) const;
  std::string stringOr(const char* key, const std::string& fallback) const;

  [[noreturn]] void fail(const std::string& expected) const;

 private:
  void requireObject() const;
  const nlohmann::json* v_;
  std::string path_;
};

// "#rrggbb" or "#rrggbbaa".
bool isHexColour(const std::string& text);
// A colour written "#rrggbb" or "#rrggbbaa".
Color readColour(const JsonAt& j);
// A point, turn or size written [x, y, z]; `expected` is how a broken one is
// described in the file's own words.
Vec3 readVec3(const JsonAt& j, const char* expected = "three numbers [x, y, z]");
// One of the shape names ("Sphere", "Capsule", "Box", "Plane", "Cylinder");
// a broken one lists them with the file's usual shape first.
Shape readShape(const JsonAt& j, Shape listedFirst = Shape::Sphere);

// A message as one line: control characters (a line break inside a JSON
// text, or echoed by the parser) become '?'.
std::string oneLine(std::string message);

// Reads and parses a file; throws ContentError ("cannot be read", "not valid JSON ...").
nlohmann::json readJsonFile(const std::string& file);

// Reads one content file into fresh content with `parse(root, fresh)`, which
// throws ContentError where the file is broken. Then answers false and sets
// `error` to "<file>: <path>: expected <what>, found <what>"; `out` keeps
// what it held, so a bad edit never leaves half-read content behind.
template <class T, class Parse>
bool readContentFile(const std::string& file, T& out, std::string& error, Parse&& parse) {
  T fresh;
  try {
    const nlohmann::json doc = readJsonFile(file);
    parse(JsonAt(doc, "$"), fresh);
  } catch (const ContentError& e) {
    error = file + ": " + oneLine(e.what());
    return false;
  }
  out = std::move(fresh);
  return true;
}

}  // namespace engine
