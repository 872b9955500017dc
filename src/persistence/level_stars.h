#pragma once
// The best stars (1 to 3) the player has earned on each won level, in a small
// file of its own, "LevelStars.json", beside the save: {"1": 3, "2": 1}. It is
// not part of the save record nor of its digest, so an old save and its
// digest stay as they are. Written crash-safe, like the save; a file that
// cannot be read as stars is kept aside (LevelStars.json.bad, ...) and the
// stars start again from none, the progress untouched.
#include <map>
#include <string>

class LevelStars {
 public:
  static constexpr int kMaxStars = 3;

  // The stars of `level`, 0 while it has never been won. Reads the file on
  // the first call of a run.
  static int of(int level);
  // Every level that has stars, by number.
  static const std::map<int, int>& all();
  // A win worth `stars` on `level`: kept and saved when it beats the level's
  // best (a replay never lowers it). Answers the level's stars now.
  static int award(int level, int stars);
  // Forgets every star (the progress was reset) and saves that.
  static void clear();

  static std::string fileName() { return "LevelStars.json"; }
  // The file's text, and back: false with the reason for anything but an
  // object of level numbers to 1..3.
  static std::string serialize(const std::map<int, int>& stars);
  static bool parse(const std::string& text, std::map<int, int>& out, std::string& why);

 private:
  static std::map<int, int>& loaded();
  static void save();
};
