#pragma once
// Integer preferences by key, kept in "prefs.json" in the data folder.
#include <map>
#include <string>

namespace engine {

class Prefs {
 public:
  static int getInt(const std::string& key, int fallback = 0);
  static void setInt(const std::string& key, int value);
  static bool hasKey(const std::string& key);
  static void deleteKey(const std::string& key);
  static std::string fileName() { return "prefs.json"; }
  // Adds the integer preferences of a prefs.json text to `values`; false, with
  // the reason, when the text is not a JSON object or is far too large or deep.
  static bool parse(const std::string& text, std::map<std::string, int>& values, std::string& why);
  // Forgets what was read, so the next access reads the file again (tests, a new data folder).
  static void reload();
};

}  // namespace engine
