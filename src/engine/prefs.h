#pragma once
// Integer preferences by key, kept in "prefs.json" in the data folder.
#include <string>

namespace engine {

class Prefs {
 public:
  static int getInt(const std::string& key, int fallback = 0);
  static void setInt(const std::string& key, int value);
  static bool hasKey(const std::string& key);
  static void deleteKey(const std::string& key);
  // Forgets what was read, so the next access reads the file again (tests, a new data folder).
  static void reload();
};

}  // namespace engine
