/*
 * Plays the progress save through its life on a real data folder: creation, loading, resetting,
 * putting unreadable data aside, and saving while system calls fail. The fixture's startRun swaps
 * in a new shared SaveData::Instance and loads into it, while savedGame has the game write a known
 * file and then drops the record. Many tests alter the file between those two, then compare the
 * record, the file's text and the log. Order matters: the log is cleared after the preparing save
 * so that only the load's lines are judged, and a fault is armed right before the call it should
 * hit.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/aside_copies.h"
#include "engine/atomic_file.h"
#include "engine/data_lock.h"
#include "engine/paths.h"
#include "engine/sys_io.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"
#include "support/fresh_run.h"

namespace fs = std::filesystem;

namespace {

class SaveFile : public FreshRun {
 protected:
  std::string path() const { return (fs::path(dataDir) / "SavedGame.json").string(); }
  // Name of the first copy put aside. Later copies must get other names, since none is
  // overwritten, so a test that looks here has to remove an earlier copy first.
  std::string asidePath() const { return path() + ".bad"; }
  std::string fileText() const {
    std::string s;
    engine::readWholeFile(path(), s);
    return s;
  }
  // Binary mode lets odd bytes and line ends reach the file unchanged. The stream is a temporary,
  // so the file is closed by the end of the statement and a following startRun reads the whole
  // text. The digest stays whatever the text carries.
  void writeText(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }
  // What a scene controller does when the run starts.
  void startRun() {
    // The replacement record makes sure that values seen after the load come from the file or the
    // defaults, not from an earlier run in the same test.
    SaveData::Instance = std::make_unique<SaveData>();
    Velk_SaveLoad::LoadProgress(*eng);
  }
  // A valid file of a game in progress, written by the game itself.
  std::string savedGame(int coins) {
    // The last two arguments are the health price (100) and then the power price (150). All the
    // values lie within the game's range, so a load gives them back unchanged.
    SaveData::Instance = std::make_unique<SaveData>(3, coins, 120, 55, 0, 0, 100, 150);
    Velk_SaveLoad::SaveProgress(*eng);
    SaveData::Instance.reset();
    return fileText();
  }
  // The values of a new game. Power is 40 here, while the reset after the champion's win sets 45,
  // so this check does not fit a record that went through that reset.
  static void expectDefaults(const SaveData& r) {
    EXPECT_EQ(r.Level, 1);
    EXPECT_EQ(r.Coins, 0);
    EXPECT_EQ(r.PlayerHealth, 100);
    EXPECT_EQ(r.PlayerPower, 40);
    EXPECT_EQ(r.EnemyHealth, 0);
    EXPECT_EQ(r.EnemyPower, 0);
    EXPECT_EQ(r.PowerPrice, 50);
    EXPECT_EQ(r.HealthPrice, 50);
  }
  // Swaps the first occurrence only. A missing `from` fails the test and returns the text as it
  // was, so a case whose edit never took place cannot pass unnoticed.
  static std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }
  const std::string kResetWarning = "Save file modification detected, Resetting your progress !";
};

// Ends just after the digest's opening quote, so one constant serves two texts: with 64 hex
// digits, a quote and the closing brace it is the file, and with the quote and brace alone it is
// the text the digest is computed from. Member order and the four-space indent count, because both
// are compared character by character.
const std::string kDefaultFileBody =
    "{\n"
    "    \"Level\": 1,\n"
    "    \"Coins\": 0,\n"
    "    \"PlayerHealth\": 100,\n"
    "    \"PlayerPower\": 40,\n"
    "    \"EnemyHealth\": 0,\n"
    "    \"EnemyPower\": 0,\n"
    "    \"PowerPrice\": 50,\n"
    "    \"HealthPrice\": 50,\n"
    "    \"hashOfSaveData\": \"";

TEST(SaveRecord, DefaultsAndTheSecondConstructorTakesHealthPriceBeforePowerPrice) {
  SaveData fresh;
  EXPECT_EQ(fresh.Level, 1);
  EXPECT_EQ(fresh.PlayerHealth, 100);
  EXPECT_EQ(fresh.PlayerPower, 40);
  EXPECT_EQ(fresh.PowerPrice, 50);
  EXPECT_EQ(fresh.HealthPrice, 50);
  EXPECT_EQ(fresh.hashOfSaveData, "");

  // Eight different numbers, so two swapped fields cannot go unseen. The prices are the likely
  // slip: the constructor takes the health price first, but the file lists PowerPrice first.
  const SaveData r(2, 3, 4, 5, 6, 7, /*healthPrice=*/8, /*powerPrice=*/9);
  EXPECT_EQ(r.Level, 2);
  EXPECT_EQ(r.Coins, 3);
  EXPECT_EQ(r.PlayerHealth, 4);
  EXPECT_EQ(r.PlayerPower, 5);
  EXPECT_EQ(r.EnemyHealth, 6);
  EXPECT_EQ(r.EnemyPower, 7);
  EXPECT_EQ(r.HealthPrice, 8);
  EXPECT_EQ(r.PowerPrice, 9);
  EXPECT_EQ(r.hashOfSaveData, "");
}

// Before any scene made the record: reading sees a new game and makes none;
// a save makes one, with the error logged once, and writes it.
TEST_F(SaveFile, WithoutARecordReadsSeeANewGameAndASaveStartsOne) {
  const std::string early = "The progress record was used before it was created; starting from a new game";
  ASSERT_EQ(SaveData::Loaded(), nullptr);
  // CurrentOrNew hands out a new game without storing it, which the second null check on Loaded
  // confirms. After the save, the address comparisons show that both accessors return the one
  // stored record.
  EXPECT_EQ(SaveData::CurrentOrNew().Level, 1);
  EXPECT_EQ(SaveData::CurrentOrNew().PlayerPower, 40);
  EXPECT_EQ(SaveData::Loaded(), nullptr);
  EXPECT_TRUE(log.lines().empty());

  Velk_SaveLoad::SaveProgress(*eng);
  ASSERT_NE(SaveData::Loaded(), nullptr);
  EXPECT_EQ(&SaveData::CurrentOrNew(), SaveData::Loaded());
  EXPECT_EQ(&SaveData::Current(), SaveData::Loaded());
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, early));
  EXPECT_EQ(log.count(early), 1);
  EXPECT_TRUE(fs::exists(path()));
}

// Saves already on disk carry digests of this form, and a digest in capitals resets the progress,
// so a change of algorithm or letter case here would turn existing saves away.
TEST(SaveDigest, IsSha256AsLowercaseHex) {
  EXPECT_EQ(Velk_SaveLoad::HashGenerator("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Velk_SaveLoad::HashGenerator(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(SaveFile, FirstStartCreatesTheFileWithDefaultsAndItsDigest) {
  startRun();
  expectDefaults(*SaveData::Instance);
  const std::string text = fileText();
  // rfind with position 0 asks whether the text starts with the body. It has to be an ASSERT: the
  // substr calls below start at the body's length and would throw on a shorter text.
  ASSERT_EQ(text.rfind(kDefaultFileBody, 0), 0u) << text;
  EXPECT_TRUE(std::regex_match(text.substr(kDefaultFileBody.size()), std::regex("[0-9a-f]{64}\"\n\\}")))
      << "no final line end, lowercase digest: " << text;
  EXPECT_EQ(SaveData::Instance->hashOfSaveData, text.substr(kDefaultFileBody.size(), 64));
  // The digest covers the same text with the digest emptied.
  EXPECT_EQ(Velk_SaveLoad::SaveObjectJSON(), kDefaultFileBody + "\"\n}");
  EXPECT_EQ(Velk_SaveLoad::HashGenerator(kDefaultFileBody + "\"\n}"), SaveData::Instance->hashOfSaveData);
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "New Game Creation Successful --> " + path()));
  EXPECT_FALSE(log.contains("Game Load Successful --> " + path()));
  // Nothing but the save file and the folder's lock is left (no temporary of the crash-safe write).
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dataDir)) names.push_back(e.path().filename().string());
  // A directory is listed in no set order, so the names are sorted before the exact comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"SavedGame.json", "slapduel.lock"}));
}

TEST_F(SaveFile, SavedProgressComesBackOnTheNextStart) {
  const std::string saved = savedGame(777);
  // Drops the lines of the preparing save, so the log can be compared as a whole: a normal load
  // reports exactly one line.
  log.clear();
  startRun();
  const SaveData& r = *SaveData::Instance;
  EXPECT_EQ(r.Level, 3);
  EXPECT_EQ(r.Coins, 777);
  EXPECT_EQ(r.PlayerHealth, 120);
  EXPECT_EQ(r.PlayerPower, 55);
  EXPECT_EQ(r.HealthPrice, 100);
  EXPECT_EQ(r.PowerPrice, 150);
  EXPECT_EQ(fileText(), saved);
  EXPECT_EQ(log.lines(),
            (std::vector<engine::LogLine>{{engine::LogLevel::Info, "Game Load Successful --> " + path()}}));
}

TEST_F(SaveFile, TheDigestDependsOnlyOnTheValues) {
  SaveData::Instance = std::make_unique<SaveData>(4, 10, 100, 40, 0, 0, /*healthPrice=*/70, /*powerPrice=*/90);
  // A leftover digest must not feed into the next one. SaveObjectCreator returns the values with
  // the digest emptied, so the same record hashes alike whether the field holds "anything" or
  // nothing, while one coin more (10 to 11) changes the result.
  SaveData::Instance->hashOfSaveData = "anything";
  const SaveData copy = Velk_SaveLoad::SaveObjectCreator();
  EXPECT_EQ(copy.HealthPrice, 70);
  EXPECT_EQ(copy.PowerPrice, 90);
  const std::string a = Velk_SaveLoad::HashGenerator(Velk_SaveLoad::SaveObjectJSON());
  SaveData::Instance->hashOfSaveData = "";
  EXPECT_EQ(Velk_SaveLoad::HashGenerator(Velk_SaveLoad::SaveObjectJSON()), a);
  EXPECT_EQ(copy.hashOfSaveData, "");
  SaveData::Instance->Coins = 11;
  EXPECT_NE(Velk_SaveLoad::HashGenerator(Velk_SaveLoad::SaveObjectJSON()), a);
}

// One way to alter a saved file, with `what` naming it in the failure trace. `edit` must give the
// same result for the same text, because a test may call it once to write the file and again to
// check the copy kept aside.
struct Edit {
  const char* what;
  std::function<std::string(const std::string& saved)> edit;
};

TEST_F(SaveFile, AnEditedFileResetsTheProgressAndKeepsNothingOfIt) {
  // Each result is still a readable record, but its digest no longer matches or is not in the
  // accepted form. With the coins removed, for instance, the member no longer gives the 777 that
  // the digest was computed over.
  const std::vector<Edit> edits = {
      {"coins changed", [](const std::string& s) { return replaced(s, "\"Coins\": 777", "\"Coins\": 778"); }},
      {"coins removed", [](const std::string& s) { return replaced(s, "    \"Coins\": 777,\n", ""); }},
      {"digest emptied",
       [](const std::string& s) { return std::regex_replace(s, std::regex("\"[0-9a-f]{64}\""), "\"\""); }},
      {"digest removed",
       [](const std::string& s) {
         // The pattern takes the comma before the member too, so the rest stays valid JSON and the
         // case tests a missing digest rather than a broken file.
         return std::regex_replace(s, std::regex(",\n    \"hashOfSaveData\": \"[0-9a-f]{64}\""), "");
       }},
      {"digest in capitals",
       [](const std::string& s) {
         std::string out = s;
         // 19 is the length of the member's name with its quotes, the colon, the space and the
         // opening quote (16 + 1 + 1 + 1), so `at` is the first of the 64 digits.
         const auto at = out.find("\"hashOfSaveData\": \"") + 19;
         for (std::size_t i = at; i < at + 64; ++i) out[i] = static_cast<char>(std::toupper(out[i]));
         return out;
       }},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    const std::string saved = savedGame(777);
    writeText(e.edit(saved));
    log.clear();
    startRun();
    expectDefaults(*SaveData::Instance);
    // Positions in the log, not just presence: the warning has to come before the success line,
    // since the load still ends well after falling back to the defaults.
    const int warning = log.indexOf(kResetWarning);
    ASSERT_GE(warning, 0);
    EXPECT_EQ(log.lines()[warning].level, engine::LogLevel::Warning);
    EXPECT_GT(log.indexOf("Game Load Successful --> " + path()), warning);
    EXPECT_EQ(fileText(), kDefaultFileBody + SaveData::Instance->hashOfSaveData + "\"\n}");
    // A flipped digit may be the storage's doing: the bytes are kept aside, never deleted.
    const auto copies = engine::asideCopies(path());
    ASSERT_FALSE(copies.empty());
    std::string kept;
    // Copies pile up over the rounds, one per edit, so the last one listed is taken as this
    // round's.
    ASSERT_TRUE(engine::readWholeFile(copies.back(), kept));
    EXPECT_EQ(kept, e.edit(saved));
  }
  EXPECT_EQ(engine::asideCopies(path()).size(), edits.size()) << "one copy each, none overwritten";
}

TEST_F(SaveFile, ReformattedFilesWithTheSameValuesAreAccepted) {
  // The digest is checked against the values written out again in the game's own form, not against
  // the file's bytes. Spacing, member order and unknown members therefore drop out, and a missing
  // member counts as 0, which is why EnemyPower may go but Coins at 777 may not.
  const std::vector<Edit> edits = {
      {"two-space indent on one line each",
       [](const std::string& s) { return std::regex_replace(s, std::regex("\n    "), "\n  "); }},
      {"one line", [](const std::string& s) { return std::regex_replace(s, std::regex("\n *"), ""); }},
      {"members reordered",
       [](const std::string& s) {
         // Both replacements carry their trailing comma, so moving Level behind HealthPrice leaves
         // valid JSON.
         std::string t = replaced(s, "    \"Level\": 3,\n", "");
         return replaced(t, "\"HealthPrice\": 100,\n", "\"HealthPrice\": 100,\n    \"Level\": 3,\n");
       }},
      {"zero member removed", [](const std::string& s) { return replaced(s, "    \"EnemyPower\": 0,\n", ""); }},
      {"unknown member", [](const std::string& s) { return replaced(s, "{\n", "{\n    \"Extra\": [1, 2],\n"); }},
      {"final line end", [](const std::string& s) { return s + "\r\n"; }},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    savedGame(777);
    writeText(e.edit(fileText()));
    log.clear();
    startRun();
    EXPECT_EQ(SaveData::Instance->Coins, 777);
    EXPECT_EQ(SaveData::Instance->Level, 3);
    EXPECT_FALSE(log.contains(kResetWarning));
    EXPECT_TRUE(log.contains("Game Load Successful --> " + path()));
  }
}

TEST_F(SaveFile, AFileThatIsNotARecordIsKeptAsideAndTheDefaultsRestored) {
  struct Bad {
    const char* what;
    std::function<std::string(const std::string& saved)> text;
  };
  // These fail before any digest comparison matters: broken syntax, a wrong type, or a number that
  // does not fit. 99999999999 is above the 32-bit maximum of 2147483647, and -2147483649 is one
  // below the minimum. The 2000 nested brackets are balanced, so that text is well-formed JSON and
  // still no record.
  const std::vector<Bad> bads = {
      {"truncated", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"garbage", [](const std::string&) { return std::string("\x01\xff not json at all \x80"); }},
      {"coins as text", [](const std::string& s) { return replaced(s, "\"Coins\": 777", "\"Coins\": \"many\""); }},
      {"coins beyond 32 bits",
       [](const std::string& s) { return replaced(s, "\"Coins\": 777", "\"Coins\": 99999999999"); }},
      {"coins below 32 bits",
       [](const std::string& s) { return replaced(s, "\"Coins\": 777", "\"Coins\": -2147483649"); }},
      {"coins with a fraction", [](const std::string& s) { return replaced(s, "\"Coins\": 777", "\"Coins\": 7.5"); }},
      {"coins null", [](const std::string& s) { return replaced(s, "\"Coins\": 777", "\"Coins\": null"); }},
      {"digest as a number",
       [](const std::string& s) { return std::regex_replace(s, std::regex("\"[0-9a-f]{64}\""), "12"); }},
      {"an array", [](const std::string&) { return std::string("[1, 0, 100]"); }},
      {"far too large", [](const std::string&) { return std::string(100 * 1024, '['); }},
      {"far too deep", [](const std::string&) { return std::string(2000, '[') + std::string(2000, ']'); }},
      {"a number beyond a double",
       [](const std::string& s) { return replaced(s, "\"Coins\": 777", "\"Coins\": 1e400"); }},
  };
  for (const Bad& b : bads) {
    SCOPED_TRACE(b.what);
    // Frees the plain .bad name, so this round's bytes land there and not under the name of a
    // further copy.
    fs::remove(asidePath());
    const std::string bad = b.text(savedGame(777));
    writeText(bad);
    log.clear();
    startRun();
    expectDefaults(*SaveData::Instance);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, kResetWarning));
    EXPECT_TRUE(log.contains("Game Load Successful --> " + path()));
    EXPECT_EQ(fileText(), kDefaultFileBody + SaveData::Instance->hashOfSaveData + "\"\n}");
    std::string kept;
    ASSERT_TRUE(engine::readWholeFile(asidePath(), kept));
    EXPECT_EQ(kept, bad);
  }
}

// A record with a valid digest but values the game never writes (edited with
// the digest recomputed, or written by a broken build) is played within the
// game's range, so that no later sum overflows and no level is out of reach.
TEST_F(SaveFile, SavedValuesAreBroughtWithinTheGameRange) {
  constexpr std::int32_t kMax = 2147483647;
  // SaveProgress writes these values as they are, with a matching digest, so the load sees no
  // modification and only its range limits act: level 2147483647 becomes 1000000, power 0 becomes
  // 1, health price -50 becomes 50. Coins and the two enemy values pass through untouched.
  SaveData::Instance = std::make_unique<SaveData>(kMax, -3, kMax - 1, 0, -7, kMax, /*healthPrice=*/-50,
                                                  /*powerPrice=*/kMax);
  Velk_SaveLoad::SaveProgress(*eng);
  startRun();
  const SaveData& r = *SaveData::Instance;
  EXPECT_EQ(r.Level, 1000000);
  EXPECT_EQ(r.Coins, -3) << "a lost duel can leave a debt";
  EXPECT_EQ(r.PlayerHealth, 1000000000);
  EXPECT_EQ(r.PlayerPower, 1);
  EXPECT_EQ(r.EnemyHealth, -7) << "nothing reads it: kept as it is";
  EXPECT_EQ(r.EnemyPower, kMax);
  EXPECT_EQ(r.HealthPrice, 50);
  EXPECT_EQ(r.PowerPrice, 1000000000);
  EXPECT_FALSE(log.contains(kResetWarning));
  EXPECT_TRUE(
      log.contains(engine::LogLevel::Warning,
                   "The saved HealthPrice -50 is outside the game's range (50 to 1000000000); it is played as 50"));
  EXPECT_TRUE(log.contains("Game Load Successful --> " + path()));

  // Values within the range load untouched, whatever the game would think of them.
  SaveData::Instance = std::make_unique<SaveData>(7, kMax, 1, 1, 0, 0, 50, 50);
  Velk_SaveLoad::SaveProgress(*eng);
  log.clear();
  startRun();
  EXPECT_EQ(SaveData::Instance->Level, 7);
  EXPECT_EQ(SaveData::Instance->Coins, kMax);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SaveFile, DeletingWithoutAFileDoesNothingAndReportsNothing) {
  Velk_SaveLoad::DeleteProgress();
  EXPECT_TRUE(log.lines().empty());
  savedGame(5);
  Velk_SaveLoad::DeleteProgress();
  EXPECT_FALSE(fs::exists(path()));
}

TEST_F(SaveFile, TheMenuResetRewritesAValidFileWithTheDefaults) {
  savedGame(900);
  SaveData::Instance.reset();
  Velk_SaveLoad::DeleteProgress();
  // With the file gone, the start takes the new-game path: defaults, a matching digest and the
  // creation message.
  startRun();
  expectDefaults(*SaveData::Instance);
  EXPECT_EQ(fileText(), kDefaultFileBody + SaveData::Instance->hashOfSaveData + "\"\n}");
  EXPECT_TRUE(log.contains("New Game Creation Successful --> " + path()));
}

TEST_F(SaveFile, AMissingDataFolderIsCreated) {
  // Two levels are missing, so creating only the last folder would not be enough.
  engine::Paths::setDataDir((fs::path(dataDir) / "not" / "yet").string());
  startRun();
  EXPECT_TRUE(fs::exists(fs::path(dataDir) / "not" / "yet" / "SavedGame.json"));
}

TEST_F(SaveFile, AFolderThatCannotBeWrittenLeavesTheGameRunningOnTheRecordInMemory) {
  // A data folder "inside" a plain file can never be created, whoever runs the tests.
  const fs::path blocker = fs::path(dataDir) / "blocker";
  std::ofstream(blocker) << "x";
  engine::Paths::setDataDir((blocker / "data").string());
  startRun();
  expectDefaults(*SaveData::Instance);
  // The digest is filled in although nothing reached the disk, while the creation message is
  // expected only when the write succeeded.
  EXPECT_EQ(SaveData::Instance->hashOfSaveData.size(), 64u);
  bool warned = false;
  for (const auto& l : log.lines())
    warned |= l.level == engine::LogLevel::Warning && l.text.rfind("Cannot save the progress to ", 0) == 0;
  EXPECT_TRUE(warned);
  EXPECT_FALSE(log.contains("New Game Creation Successful --> " + (blocker / "data" / "SavedGame.json").string()));

  // Play goes on and later saves are refused the same way, without harm.
  SaveData::Instance->Coins = 40;
  Velk_SaveLoad::SaveProgress(*eng);
  EXPECT_EQ(SaveData::Instance->Coins, 40);
}

// What sits under the save's name may be no file at all.
TEST_F(SaveFile, APipeOrAFolderUnderTheSaveNameIsPutAsideAndANewGameStarts) {
  struct Special {
    const char* what;
    std::function<void(const std::string& path)> make;
    std::string reason;
  };
  // Opening a pipe for reading normally waits until someone opens it for writing. The load must
  // therefore find out what the name stands for without such a wait, or this test would hang
  // instead of failing.
  for (const Special& k :
       {Special{"a pipe nobody writes to", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); },
                "it is not a plain file"},
        Special{"a folder", [](const std::string& p) { fs::create_directory(p); }, "it is a folder, not a file"}}) {
    SCOPED_TRACE(k.what);
    // The round before left a plain file under this name, and neither mkfifo nor create_directory
    // works on a name already taken.
    fs::remove(path());
    k.make(path());
    log.clear();
    startRun();
    expectDefaults(*SaveData::Instance);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "The save file " + path() + " cannot be read as progress (" + k.reason + ")"));
    EXPECT_TRUE(fs::is_regular_file(path()));
    EXPECT_EQ(fileText(), kDefaultFileBody + SaveData::Instance->hashOfSaveData + "\"\n}");
    EXPECT_FALSE(fs::is_regular_file(engine::asideCopies(path()).back()));
  }
}

TEST_F(SaveFile, ALinkedSaveStaysALinkThroughSavesAndTheMenuReset) {
  fs::create_directories(fs::path(dataDir) / "synced");
  const std::string target = (fs::path(dataDir) / "synced" / "progress.json").string();
  // The target does not exist yet. A rename onto the link's own name would replace the link with a
  // plain file, so the save has to be written to the place the link points to.
  fs::create_symlink(target, path());
  startRun();  // the link points nowhere yet: a new game, written where it points
  SaveData::Instance->Coins = 321;
  Velk_SaveLoad::SaveProgress(*eng);
  ASSERT_TRUE(fs::is_symlink(path()));
  startRun();
  EXPECT_EQ(SaveData::Instance->Coins, 321);

  // The reset has to clear the progress and keep the link, so the new game that follows is again
  // written to the target.
  Velk_SaveLoad::DeleteProgress();  // the menu's reset
  startRun();
  EXPECT_TRUE(fs::is_symlink(path()));
  EXPECT_TRUE(log.contains("New Game Creation Successful --> " + path()));
  std::string text;
  ASSERT_TRUE(engine::readWholeFile(target, text));
  EXPECT_NE(text.find("\"Coins\": 0"), std::string::npos);
}

TEST_F(SaveFile, TemporariesOfInterruptedSavesAreRemovedAtStart) {
  savedGame(12);
  // The shape of the temporaries a save writes: a leading dot, the save's name and six more
  // characters. They are cut off halfway, while the real save beside them is whole and must be the
  // one loaded.
  for (const char* torn : {".SavedGame.json.a1B2c3", ".SavedGame.json.zzzzzz"})
    std::ofstream(fs::path(dataDir) / torn) << "{\n    \"Level\": 3,";
  startRun();
  EXPECT_EQ(SaveData::Instance->Coins, 12);
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(dataDir)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"SavedGame.json", "slapduel.lock"}));
}

// Another copy of the game holds the folder: this one reads the progress,
// plays, and writes nothing, not even a reset, so the other's saves stand.
TEST_F(SaveFile, ASecondCopyOfTheGamePlaysWithoutSaving) {
  const std::string saved = savedGame(777);
  // The fixture's own run holds the lock, so it has to let go first. A flock belongs to the opened
  // file, not to the process, so a second open in this same process shuts the game out just as
  // another copy would. LOCK_NB turns a lock still held into a failed assertion instead of an
  // endless wait.
  engine::DataLock::release();
  const int other = ::open((fs::path(dataDir) / "slapduel.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  std::ofstream(fs::path(dataDir) / ".SavedGame.json.Ab12Cd") << "the other copy is writing this";

  startRun();
  EXPECT_EQ(SaveData::Instance->Coins, 777);
  EXPECT_TRUE(
      log.contains(engine::LogLevel::Warning, "Another copy of the game is using the data folder " + dataDir +
                                                  ": this one plays on without saving its progress or preferences"));
  SaveData::Instance->Coins = 1;
  Velk_SaveLoad::SaveProgress(*eng);
  EXPECT_EQ(fileText(), saved);
  EXPECT_TRUE(fs::exists(fs::path(dataDir) / ".SavedGame.json.Ab12Cd")) << "not this copy's to remove";

  // An edited file resets only the record in memory here: no defaults are written, no copy is put
  // aside, and the delete below does nothing either.
  writeText(replaced(saved, "\"Coins\": 777", "\"Coins\": 778"));
  startRun();
  expectDefaults(*SaveData::Instance);
  EXPECT_EQ(fileText(), replaced(saved, "\"Coins\": 777", "\"Coins\": 778"));
  EXPECT_TRUE(engine::asideCopies(path()).empty());
  Velk_SaveLoad::DeleteProgress();
  EXPECT_TRUE(fs::exists(path()));
  ::close(other);
}

// An I/O error is not a damaged file: the save is left for a later start.
TEST_F(SaveFile, ASaveThatCannotBeReadNowIsLeftAsItIs) {
  const std::string saved = savedGame(55);
  // Armed after savedGame, so it is the load's open that fails, and only once: the start at the
  // end of the test reads normally.
  engine::sysio::failNth(engine::sysio::Call::Open, 1, EIO);
  startRun();
  expectDefaults(*SaveData::Instance);
  EXPECT_TRUE(
      log.contains(engine::LogLevel::Warning,
                   "The save file " + path() + " cannot be read (it cannot be opened: " + std::strerror(EIO) +
                       "); the game starts from a new game and does not save, so that the file stays as it is"));
  SaveData::Instance->Coins = 3;
  // The disk would accept this save, but it is refused all the same: writing 3 coins from a game
  // that never saw the file would destroy the 55 in it.
  Velk_SaveLoad::SaveProgress(*eng);
  EXPECT_EQ(fileText(), saved);
  EXPECT_TRUE(engine::asideCopies(path()).empty());
  startRun();  // the next start, the disk well again
  EXPECT_EQ(SaveData::Instance->Coins, 55);
}

// Saving held back by a load is that run's alone: another run saves as usual.
TEST_F(SaveFile, ARunThatMayNotSaveLeavesOtherRunsSaving) {
  savedGame(55);
  engine::sysio::failNth(engine::sysio::Call::Open, 1, EIO);
  startRun();
  // The record is shared by both engines, but the hold on saving belongs to the one whose load
  // failed. So 9 coins saved through `other` reach the file, and the 10 saved through `eng` do
  // not.
  engine::Engine other;
  SaveData::Instance->Coins = 9;
  Velk_SaveLoad::SaveProgress(other);
  const std::string byOther = fileText();
  EXPECT_NE(byOther.find("\"Coins\": 9"), std::string::npos) << byOther;
  SaveData::Instance->Coins = 10;
  Velk_SaveLoad::SaveProgress(*eng);
  EXPECT_EQ(fileText(), byOther);
}

TEST_F(SaveFile, AnEditedFileThatCannotBePutAsideIsNotWrittenOver) {
  const std::string edited = replaced(savedGame(777), "\"Coins\": 777", "\"Coins\": 778");
  writeText(edited);
  // Putting a file aside is a rename. When that fails, the edited bytes exist only under the
  // save's name, so neither the defaults nor the later save may replace them.
  engine::sysio::failNth(engine::sysio::Call::Rename, 1, EIO);
  startRun();
  expectDefaults(*SaveData::Instance);
  EXPECT_TRUE(log.contains(kResetWarning));
  Velk_SaveLoad::SaveProgress(*eng);
  EXPECT_EQ(fileText(), edited);
}

// Each system call of a save failing in turn: the file always holds the last
// save that succeeded (or, past the rename, the new one), with a valid digest.
TEST_F(SaveFile, AFailedSaveLeavesTheLastGoodSaveLoadable) {
  using engine::sysio::Call;
  startRun();
  // `coins` rises before every save, so each attempt has its own number. The first round fails at
  // 1 and the file still holds 0; the retry writes 2 and `lastGood` becomes 2. Five calls with two
  // errors each make ten rounds, which end at 20 coins.
  int coins = 0, lastGood = 0;
  for (const Call call : {Call::Open, Call::Write, Call::Fsync, Call::Rename, Call::DirFsync})
    for (const int error : {EIO, ENOSPC}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(call) << " " << std::strerror(error));
      engine::sysio::failNth(call, 1, error);
      SaveData::Instance->Coins = ++coins;
      log.clear();
      Velk_SaveLoad::SaveProgress(*eng);
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].text.rfind("Cannot save the progress to " + path() + " (", 0), 0u);
      EXPECT_NE(log.lines()[0].text.find(std::strerror(error)), std::string::npos);
      // The folder is synced after the rename, when the new file already has the save's name. The
      // save is reported as failed, yet the file holds the new number.
      if (call == Call::DirFsync) lastGood = coins;
      SaveData onDisk;
      std::string why;
      ASSERT_TRUE(Velk_SaveLoad::parse(fileText(), onDisk, why)) << why;
      EXPECT_EQ(onDisk.Coins, lastGood);
      SaveData::Instance->Coins = ++coins;
      // Unlike a load that could not read the file, a failed save does not hold back later ones.
      Velk_SaveLoad::SaveProgress(*eng);  // the fault has passed
      lastGood = coins;
    }
  const int played = coins;
  startRun();
  EXPECT_EQ(SaveData::Instance->Coins, played);
  EXPECT_FALSE(log.contains(kResetWarning));
}

}  // namespace
