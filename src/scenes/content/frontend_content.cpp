/*
 * Turns the JSON of the screens before play into a FrontendContent and keeps the loaded one in a
 * slot private to this source. readFrontendContent gives engine::readContentFile a callback that
 * runs one reader per screen, in the order splash, menu, fighters, levels. The slot uses that same
 * function to load, and falls back on builtIn. Texts are optional throughout: one that the file
 * leaves out keeps the words its field already holds.
 */
#include "scenes/content/frontend_content.h"

#include "engine/content_reader.h"
#include "engine/content_slot.h"
#include "scenes/content/level_content.h"

namespace scenes {
namespace {
using engine::JsonAt;

// A text the screen shows: optional, but never empty when given.
void text(const JsonAt& texts, const char* key, std::string& out) {
  // Leaving before `out` is touched is what preserves the caption already in the field, so a file
  // need only name the texts it changes.
  if (!texts.has(key)) return;
  out = texts[key].string();
  if (out.empty()) texts[key].fail("a text to show");
}

// The texts of one screen, under "texts" when there is such a member.
template <class F>
void readTexts(const JsonAt& screen, F&& read) {
  // The callers' lambdas capture locals by reference; that holds because `read` runs before this
  // returns and is not stored.
  if (screen.has("texts")) read(screen["texts"]);
}

void readSplash(const JsonAt& j, SplashContent& c) {
  c.NextScene = readScene(j["NextScene"]);
  c.WaitTime = j["WaitTime"].number(0, 60);
  readTexts(j, [&](const JsonAt& t) {
    text(t, "title", c.title);
    text(t, "tagline", c.tagline);
    text(t, "footer", c.footer);
  });
}

void readMenu(const JsonAt& j, MenuContent& c) {
  c.NextScene = readScene(j["NextScene"]);
  readTexts(j, [&](const JsonAt& t) {
    // Each pair ties a JSON key to the field it fills, so a new menu caption needs a pair here and
    // a member in MenuContent. Key and field share a name except for "continue", a reserved word
    // in C++, which fills continuePlay.
    for (auto [key, field] :
         std::initializer_list<std::pair<const char*, std::string*>>{{"title", &c.title},
                                                                     {"subtitle", &c.subtitle},
                                                                     {"play", &c.play},
                                                                     {"rate", &c.rate},
                                                                     {"help", &c.help},
                                                                     {"quit", &c.quit},
                                                                     {"reset", &c.reset},
                                                                     {"helpTitle", &c.helpTitle},
                                                                     {"helpText", &c.helpText},
                                                                     {"helpClose", &c.helpClose},
                                                                     {"exitTitle", &c.exitTitle},
                                                                     {"exitMessage", &c.exitMessage},
                                                                     {"exitYes", &c.exitYes},
                                                                     {"exitNo", &c.exitNo},
                                                                     {"resetTitle", &c.resetTitle},
                                                                     {"resetMessage", &c.resetMessage},
                                                                     {"resetYes", &c.resetYes},
                                                                     {"resetNo", &c.resetNo},
                                                                     {"settings", &c.settings},
                                                                     {"continue", &c.continuePlay}})
      text(t, key, *field);
  });
}

SelectableFighter readFighter(const JsonAt& j) {
  SelectableFighter f;
  f.Name = j["Name"].string();
  if (f.Name.empty()) j["Name"].fail("the fighter's name");
  f.Info = j.stringOr("Info", "");
  f.Speed = j["Speed"].integer(0, 100);
  f.Handling = j["Handling"].integer(0, 100);
  f.Acceleration = j["Acceleration"].integer(0, 100);
  f.LevelRequired = j["LevelRequired"].integer(1, 1000);
  // Without a colour the fighter keeps the shirt colour that SelectableFighter starts with.
  if (j.has("color")) f.color = engine::readColour(j["color"]);
  return f;
}

void readPlayers(const JsonAt& j, PlayerSelectionContent& c) {
  c.PreviousScene = readScene(j["PreviousScene"]);
  c.NextScene = readScene(j["NextScene"]);
  c.LoadingSequence = j["LoadingSequence"].boolean();
  // Kept as a value of its own so that both count errors below point at "Players" and not at a
  // single fighter.
  const JsonAt list = j["Players"];
  // Emptying the list first makes it hold exactly the file's fighters, whatever `c` came in with,
  // so the two checks below count only those.
  c.Players.clear();
  for (const JsonAt& f : list.elements()) c.Players.push_back(readFighter(f));
  if (c.Players.empty()) list.fail("at least one fighter");
  // The count is checked after reading: with 13 fighters all 13 are read, then 13 > 12 is refused,
  // while 12 pass.
  if (c.Players.size() > 12) list.fail("at most 12 fighters");
  readTexts(j, [&](const JsonAt& t) {
    text(t, "title", c.title);
    text(t, "play", c.play);
    text(t, "speed", c.speed);
    text(t, "handling", c.handling);
    text(t, "acceleration", c.acceleration);
    text(t, "loading", c.loading);
  });
}

void readLevels(const JsonAt& j, LevelSelectionContent& c) {
  c.PreviousScene = readScene(j["PreviousScene"]);
  c.NextScene = readScene(j["NextScene"]);
  c.Locked = j["Locked"].boolean();
  // The upper end equals kMaxLevels in level_content.cpp, so the two should change together. Zero
  // is accepted here, whereas the PlayableLevels of the levels file starts at 1.
  c.PlayableLevels = j["PlayableLevels"].integer(0, 1000);
  c.LoadingSequence = j["LoadingSequence"].boolean();
  // Two columns of cards fill the screen at twelve.
  c.LevelButtons = j["LevelButtons"].integer(1, 12);
  readTexts(j, [&](const JsonAt& t) {
    text(t, "title", c.title);
    text(t, "level", c.level);
    text(t, "loading", c.loading);
  });
}

// A broken file: the screens keep their own texts, with one fighter to pick.
FrontendContent builtIn() {
  FrontendContent c;
  // The values follow the declaration order of SelectableFighter: 75, 60, 70 and 1 are Speed,
  // Handling, Acceleration and LevelRequired. Reordering those ints in the struct would swap them
  // here without an error. readPlayers refuses an empty list, and this entry keeps the same rule
  // when the file is broken.
  c.players.Players.push_back({"Blaze", "", 75, 60, 70, 1, {0.18f, 0.48f, 0.92f, 1}});
  return c;
}

// The third argument supplies content when the file can't be read, which is why frontendContent()
// dereferences the slot without a null check.
engine::ContentSlot<FrontendContent> slot("frontend.json", readFrontendContent, builtIn);
}  // namespace

bool readFrontendContent(const std::string& file, FrontendContent& out, std::string& error) {
  // The callback writes only to the `c` it is handed, not to `out`; the promise that `out`
  // survives a broken file rests on that.
  return engine::readContentFile(file, out, error, [&](const JsonAt& root, FrontendContent& c) {
    c.file = file;
    readSplash(root["SplashScreen"], c.splash);
    readMenu(root["MainMenu"], c.menu);
    readPlayers(root["PlayerSelection"], c.players);
    readLevels(root["LevelSelection"], c.levels);
  });
}

bool loadFrontendContent(std::string& error) { return slot.load(error); }

const FrontendContent& frontendContent() { return *slot.get(); }

void setFrontendContent(FrontendContent content) { slot.set(std::move(content)); }

}  // namespace scenes
