#pragma once
// Checked reading of a content file: every value is read through its JSON
// path, so that a broken file is reported as "<path>: expected <what>, found
// <what>" and the loader can name the exact place.
#include <climits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace levelplay {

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

// Reads and parses a file; throws ContentError ("cannot be read", "not valid JSON ...").
nlohmann::json readJsonFile(const std::string& file);

}  // namespace levelplay
