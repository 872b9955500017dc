#pragma once
// Where the game keeps what survives a restart (save file, preferences,
// analytics) and where it reads its content from.
#include <string>

namespace engine {

class Paths {
 public:
  // --data-dir, else $XDG_DATA_HOME/slapduel (when that is a full path),
  // else ~/.local/share/slapduel; always a full path.
  static std::string dataDir();
  // A relative folder is taken from the working folder, now.
  static void setDataDir(const std::string& dir);
  // Creates the data folder if needed; false when that fails.
  static bool ensureDataDir();
  // The data folder joined with a file name.
  static std::string dataFile(const std::string& name);

  // The content folder (--content, else the bundled one).
  static std::string contentDir();
  static void setContentDir(const std::string& dir);
  static std::string contentFile(const std::string& name);

  static std::string defaultDataDir();

  // Whether the two paths name one file: the same file through links or
  // hard links, or one path written two ways (for a file that does not exist yet).
  static bool sameFile(const std::string& a, const std::string& b);
};

}  // namespace engine
