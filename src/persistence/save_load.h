#pragma once
// The save file: SaveData::Instance as one pretty-printed JSON object in
// "SavedGame.json" of the data folder, guarded by a SHA-256 digest of the
// record's values. A file whose values no longer match its digest, or that
// cannot be read as a record at all, resets the progress to a new game.
#include <string>

#include "persistence/save_data.h"

namespace engine {
class Engine;
}

class Velk_SaveLoad {
 public:
  // Stores the digest of the current values in the record, then writes the
  // file (crash-safe: the old file or the new one, never a torn one). A folder
  // that cannot be written leaves a warning; the record stays in memory. A
  // run whose load left the file as it was (unreadable, or not to be put
  // aside) does not save.
  static void SaveProgress(engine::Engine& engine);
  // Reads the file into SaveData::Instance and checks its digest. Creates the
  // file on the first run; resets the progress of an edited or unreadable file,
  // whose bytes are kept aside as SavedGame.json.bad (then .bad.2, ...). Every
  // value is brought within the game's range.
  static void LoadProgress(engine::Engine& engine);
  // Deletes the save file if there is one.
  static void DeleteProgress();
  // A copy of the current values with an empty digest: what the digest covers.
  static SaveData SaveObjectCreator();
  // The text the digest is computed over: the copy above, laid out exactly as the file.
  static std::string SaveObjectJSON();
  // SHA-256 of the bytes of saveContent as 64 lowercase hex digits.
  static std::string HashGenerator(const std::string& saveContent);

  // The save file's name in the data folder.
  static std::string fileName() { return "SavedGame.json"; }

  // The file layout: members in declaration order, four-space indent, no final line end.
  static std::string serialize(const SaveData& record);
  // Overwrites out's fields from the text of a save file. Members that are
  // absent leave their field as it was; unknown members are ignored. False, with the reason,
  // when the text is not a JSON object, is far too large or deep for a save, or a member
  // has the wrong type or is beyond 32 bits (out is then untouched).
  static bool parse(const std::string& text, SaveData& out, std::string& why);

 private:
  static std::string GetSavePath();
  // Writes the record as it stands; false after a warning when it cannot.
  static bool writeRecord(engine::Engine& engine);
  // SaveProgress, answering whether the file was written.
  static bool saveNow(engine::Engine& engine);
  // Moves the save file aside, beside the new one; false (saving suspended) when it cannot.
  static bool keepAside(engine::Engine& engine, const std::string& path);
  // A new game in place of a file that is edited or cannot be read as a record.
  static void resetProgress(engine::Engine& engine, const std::string& path);
  // Values the game never writes (a negative price, a level beyond any
  // content) are brought to the nearest value of the game's range.
  static void keepWithinRange(SaveData& record);
};
