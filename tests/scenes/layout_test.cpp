// Every screen and dialog of the game, built as the game builds it and run
// through the engine's loop on phones of several shapes: nothing a player
// can press overlaps another or is smaller than a fingertip, every label fits
// its box at a readable size, and nothing leaves the screen or its safe
// area. A phone held sideways sees only the card asking to turn it upright;
// a desktop window's landscape plays the upright layout at readable sizes.
// The player's larger text sizes are laid out on the small phones too. On
// a short screen the duel's HUD leaves at least half the height to the fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "duel/ai_fight.h"
#include "duel/player_controller.h"
#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/text_metrics.h"
#include "frontend/game_settings.h"
#include "platform/advert_overlay.h"
#include "platform/dialogs_standin.h"
#include "platform/overlay_stack.h"
#include "platform/platform.h"
#include "scenes/scenes.h"
#include "support/fresh_run.h"
#include "support/layout_check.h"

namespace {

struct Phone {
  const char* name;
  int w, h;
  engine::Insets safe;
  int textSize = 100;  // the player's text size setting, percent
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Phone.
// Without it, failures would print the parameter as raw bytes.
void PrintTo(const Phone& p, std::ostream* os) { *os << p.name; }

const Phone kPhones[] = {
    {"360x640", 360, 640, {}},
    {"390x844", 390, 844, {}},
    {"412x915", 412, 915, {}},
    {"360x640_text125", 360, 640, {}, 125},
    {"360x640_text150", 360, 640, {}, 150},
    {"412x915_text125", 412, 915, {}, 125},
    {"412x915_text150", 412, 915, {}, 150},
    {"915x412_sideways", 915, 412, {}},
    {"540x1170", 540, 1170, {}},
    {"1080x2400", 1080, 2400, {}},
    {"1280x720", 1280, 720, {}},
    {"1080x2400_notched", 1080, 2400, {110, 60, 0, 0}},
    {"2400x1080_notched", 2400, 1080, {0, 50, 110, 110}},
};

class Layout : public FreshRun, public ::testing::WithParamInterface<Phone> {
 protected:
  app::RunOptions runOptions() const override { return wholeGame(); }
  void started() override {
    ASSERT_EQ(run->contentError(), "");
    eng->screen.setSize(GetParam().w, GetParam().h);
    eng->screen.setSafeArea(GetParam().safe);
    GameSettings::setTextSize(*eng, GetParam().textSize);
  }

  void open(const std::string& scene, double seconds) {
    eng->loadScene(scene);
    eng->runFor(seconds);
    ASSERT_EQ(eng->activeScene(), scene);
  }
  engine::GameObject* object(const std::string& name) const {
    for (auto& o : eng->objects())
      if (o->name == name && !o->destroying()) return o.get();
    return nullptr;
  }
  void set(const std::string& name, bool shown) {
    engine::GameObject* o = object(name);
    ASSERT_NE(o, nullptr) << name;
    o->setActive(shown);
  }
  engine::Rect rect(const std::string& name) const {
    return object(name)->getComponent<engine::RectTransform>()->worldRect();
  }
  // Where a fighter's head (or hand) shows on the screen (the square round its sphere), in layout units.
  engine::Rect head(engine::GameObject* h) const {
    auto* sphere = h->getComponent<engine::SphereCollider>();
    const engine::Vec3 c = sphere->worldCenter();
    const float r = sphere->worldRadius();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float dx : {-r, r})
      for (float dy : {-r, r})
        for (float dz : {-r, r}) {
          float x = 0, y = 0;
          EXPECT_TRUE(engine::Camera::active(*eng)->toScreen({c.x + dx, c.y + dy, c.z + dz}, eng->screen, x, y));
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // The fighters' faces are not under any shown panel of the duel's screen.
  void expectFacesClear(const std::string& what) {
    const engine::Rect heads[2] = {head(eng->findObjectOfType<playerController>()->Head),
                                   head(eng->findObjectOfType<AiFight>()->Head)};
    for (const char* panel : {"heathGetButton", "powerGetButton", "PlayerCard", "EnemyCard", "AudiencePanel",
                              "MsgPanel", "MeterPanel", "TapPrompt"}) {
      engine::GameObject* o = object(panel);
      if (!o || !layout_check::visible(*o)) continue;
      for (const engine::Rect& h : heads)
        EXPECT_EQ(layout_check::overlapArea(rect(panel), h), 0)
            << GetParam().name << ", " << what << ": " << panel << " " << layout_check::show(rect(panel))
            << " covers a face at " << layout_check::show(h);
    }
  }
  // How far under the HUD's lowest panel the higher face's top is, in layout units.
  float faceDrop() {
    float hudBottom = 0;
    for (const char* panel : {"InstructionBar", "CoinsPill", "PlayerCard", "EnemyCard", "AudiencePanel", "Timer"})
      if (engine::GameObject* o = object(panel); o && layout_check::visible(*o))
        hudBottom = std::max(hudBottom, rect(panel).y + rect(panel).h);
    const float top = std::min(head(eng->findObjectOfType<playerController>()->Head).y,
                               head(eng->findObjectOfType<AiFight>()->Head).y);
    return top - hudBottom;
  }
  // Where the HUD folds, the view lifts the fighters into the room it gives:
  // their faces sit as near under it as the upright layout has them (without
  // the lift they stood a sixth of the screen lower, the room left empty).
  void expectTheViewUsesTheRoom() {
    const Phone& p = GetParam();
    if (p.h * 9 >= p.w * 17 || eng->screen.tooSmallSideways()) return;
    EXPECT_LT(faceDrop(), 0.1f * eng->screen.safeArea().h) << p.name << ": the faces stand that far under the HUD";
  }
  // A window wider than tall keeps the HUD round the fighters: the top band's
  // panels inside the upright layout's middle column, the boosts just beside it.
  void expectTheHudTogetherInAWideWindow() {
    const engine::Rect safe = eng->screen.safeArea();
    if (safe.w <= safe.h || eng->screen.tooSmallSideways()) return;
    const float left = safe.x + (safe.w - engine::kReferenceWidth) / 2, right = left + engine::kReferenceWidth;
    for (const char* panel : {"OpenGameExit", "PauseGame", "InstructionBar", "CoinsPill", "PlayerCard", "EnemyCard",
                              "AudiencePanel", "MeterPanel"}) {
      const engine::Rect r = rect(panel);
      EXPECT_GE(r.x, left) << GetParam().name << ": " << panel << " " << layout_check::show(r);
      EXPECT_LE(r.x + r.w, right) << GetParam().name << ": " << panel << " " << layout_check::show(r);
    }
    for (const char* boost : {"heathGetButton", "powerGetButton"}) {
      const engine::Rect r = rect(boost);
      const bool leftSide = r.x < left;
      EXPECT_TRUE(leftSide ? r.x + r.w <= left && r.x >= left - 400 : r.x >= right && r.x + r.w <= right + 400)
          << GetParam().name << ": " << boost << " " << layout_check::show(r) << " beside the column";
    }
  }
  // On a screen shorter than 9:17 the HUD folds up: at least half the
  // screen's height is left to the fight between the top band's lowest panel
  // and the meter (with its hint still open, the tallest it gets).
  void expectRoomForTheFight() {
    const Phone& p = GetParam();
    if (p.h * 9 >= p.w * 17 || eng->screen.tooSmallSideways()) return;
    float hudBottom = 0;
    for (const char* panel : {"InstructionBar", "CoinsPill", "PlayerCard", "EnemyCard", "AudiencePanel", "Timer"})
      if (engine::GameObject* o = object(panel); o && layout_check::visible(*o))
        hudBottom = std::max(hudBottom, rect(panel).y + rect(panel).h);
    const float view = rect("MeterPanel").y - hudBottom, screenH = eng->screen.safeArea().h;
    EXPECT_GE(view, 0.5f * screenH) << p.name << ": the fight gets " << view << " of " << screenH
                                    << " layout units between the HUD and the meter";
  }
  // Checks the screen as it stands after one more frame.
  void check(const std::string& what) {
    eng->step();
    const bool sideways = GetParam().w > GetParam().h && GetParam().h < 600;
    engine::GameObject* card = eng->uiInput().topLayer();
    EXPECT_EQ(card && card->activeInHierarchy(), sideways)
        << GetParam().name << ", " << what << ": the turn-your-phone card";
    for (const std::string& p : layout_check::problems(*eng))
      ADD_FAILURE() << GetParam().name << ", " << what << ": " << p;
  }
  // A dialog that dims the whole screen is drawn over all of it: no control
  // of the screen under it shows through for a finger (or over its title).
  void expectOnTop(const std::string& dialog) {
    const engine::GameObject* d = object(dialog);
    if (!layout_check::inside(eng->screen.canvas(), rect(dialog), 1) || eng->screen.tooSmallSideways()) return;
    for (engine::Button* b : eng->uiInput().touchable())
      EXPECT_TRUE(layout_check::under(b->gameObject(), d))
          << GetParam().name << ": " << layout_check::nameOf(b->gameObject()) << " shows over " << dialog;
  }
  // Shows each of the objects in turn over the screen, checks, hides it again.
  void checkEach(const std::vector<std::string>& dialogs) {
    for (const std::string& d : dialogs) {
      set(d, true);
      check(d);
      expectOnTop(d);
      set(d, false);
    }
  }
};

TEST_P(Layout, SplashWithTheConsentPanel) {
  open("SplashScreen", 0.5);
  ASSERT_TRUE(object("consentObject")->activeInHierarchy());
  check("consent");
  // The explanation is read at the player's text size, as every card's text is.
  const engine::Text& message = *object("ConsentMessage")->getComponent<engine::Text>();
  const engine::Rect box = object("ConsentMessage")->getComponent<engine::RectTransform>()->screenRect();
  const float own = message.fontSize * eng->screen.scale(), scale = eng->screen.textScale();
  EXPECT_GE(engine::fitLabel(message.text, own, scale, false, box.w, box.h).pixelSize, std::floor(own * scale))
      << GetParam().name;
  set("consentObject", false);
  check("splash");
}

TEST_P(Layout, MainMenuAndItsDialogs) {
  open("MainMenu", 1);
  check("main menu");
  checkEach({"HelpScreen", "ExitDialogue", "ResetDialogue", "CoinStore", "SettingsPanel"});
}

TEST_P(Layout, FighterAndLevelSelection) {
  open("PlayerSelection", 1);
  check("fighter selection");
  set("FighterLock", true);
  set("InfoText", true);
  // The label is filled in with a sample sentence, since its fit in the box depends on the text it
  // holds.
  object("InfoText")->getComponent<engine::Text>()->text = "Reach level 3 to unlock";
  check("a locked fighter");
  checkEach({"LoadingScreen"});
  open("LevelSelection", 1);
  check("level selection");
  checkEach({"LoadingScreen"});
}

TEST_P(Layout, DuelScreen) {
  open("GamePlay", 1.5);
  check("intro");
  eng->runFor(4);
  ASSERT_TRUE(object("gamePannel")->activeInHierarchy());
  check("meter");
  expectFacesClear("the player's turn");
  // The ribbon telling whose turn it is keeps off the fighters' faces and hands.
  set("TurnBanner", true);
  eng->step();
  for (engine::GameObject* part :
       {eng->findObjectOfType<playerController>()->Head, eng->findObjectOfType<playerController>()->Hand,
        eng->findObjectOfType<AiFight>()->Head, eng->findObjectOfType<AiFight>()->Hand})
    EXPECT_EQ(layout_check::overlapArea(rect("TurnBanner"), head(part)), 0)
        << GetParam().name << ": the turn ribbon " << layout_check::show(rect("TurnBanner")) << " covers " << part->name
        << " at " << layout_check::show(head(part));
  set("TurnBanner", false);
  expectRoomForTheFight();
  expectTheViewUsesTheRoom();
  expectTheHudTogetherInAWideWindow();
  // Level 1's tips card comes up with the screen; the boost tiles stay clear of it.
  ASSERT_TRUE(object("MsgPanel")->activeInHierarchy());
  for (const char* tile : {"heathGetButton", "powerGetButton"})
    EXPECT_EQ(layout_check::overlapArea(rect("MsgPanel"), rect(tile)), 0)
        << GetParam().name << ": the tips card covers " << tile;
  set("downPannel", false);
  set("powerHitButton", true);
  check("power-hit offer");
  set("plusHealthText", true);
  set("plusPowerText", true);
  check("boost flashes");
  // The pop-up of coins a video paid covers none of the duel's controls or cards.
  set("powerHitButton", false);
  set("CongratePannel", true);
  eng->step();
  for (const char* under : {"TapPrompt", "MeterPanel", "heathGetButton", "powerGetButton", "PlayerCard", "EnemyCard",
                            "CoinsPill", "AudiencePanel", "MsgPanel"})
    EXPECT_EQ(layout_check::overlapArea(rect("CongratePannel"), rect(under)), 0)
        << GetParam().name << ": the coins pop-up covers " << under;
  check("coins pop-up");
}

TEST_P(Layout, EndPanelsWithAndWithoutAVideo) {
  open("GamePlay", 5.5);
  // The reward button is shown only when a video is ready, so each panel must fit both with the
  // extra row and without it.
  for (bool video : {true, false}) {
    const std::string with = video ? " with a video" : " without a video";
    set("completePannel", true);
    set("nextButton", true);
    set("GetRewardComplete", video);
    check("win panel" + with);
    set("nextButton", false);
    set("ReSetButton", true);
    check("last win panel" + with);
    set("ReSetButton", false);
    set("completePannel", false);

    set("failPannel", true);
    set("retryButton", true);
    set("GetRewardFail", video);
    check("loss panel" + with);
    // No hole: the main-menu row follows the last shown row, and the card ends under it.
    const engine::Rect above = rect(video ? "GetRewardFail" : "retryButton"), menu = rect("LossMainMenu");
    // The gap between the rows is 20 units. If the row above starts at 400 and is 100 high, the
    // menu row must start at 520, whether that row is the reward button or, without a video, the
    // retry button.
    EXPECT_NEAR(menu.y - (above.y + above.h), 20, 0.5) << with;
    const engine::Rect card = rect("failPannelCard");
    // The card's bottom edge lies 30 units below the menu row, so the card has to shrink when the
    // reward row is missing.
    EXPECT_NEAR(card.y + card.h - (menu.y + menu.h), 30, 0.5) << with;
    set("failPannel", false);
  }
}

TEST_P(Layout, LevelDialogs) {
  open("GamePlay", 5.5);
  // Over a level's end dialog, the pop-up and the first loss's tip keep off its card.
  set("CongratePannel", true);
  for (const char* dialog : {"LevelComplete", "LevelFailed"}) {
    set(dialog, true);
    eng->step();
    const std::string card = std::string(dialog) + "Card";
    EXPECT_EQ(layout_check::overlapArea(rect("CongratePannel"), rect(card)), 0) << GetParam().name << ": " << card;
    if (std::string(dialog) == "LevelFailed") {
      EXPECT_TRUE(object("LossTip")->activeInHierarchy()) << "the first loss";
      EXPECT_EQ(layout_check::overlapArea(rect("LossTip"), rect(card)), 0) << GetParam().name;
      EXPECT_EQ(layout_check::overlapArea(rect("LossTip"), rect("CongratePannel")), 0) << GetParam().name;
    }
    check(std::string(dialog) + " with the coins pop-up");
    set(dialog, false);
  }
  set("CongratePannel", false);
  for (bool video : {true, false}) {
    set("succesGetRewardButton", video);
    set("failGetRewardButton", video);
    checkEach({"LevelComplete", "LevelFailed"});
  }
  set("ReasonObject", true);
  object("GameOverText")->getComponent<engine::Text>()->text = "Time is up!";
  checkEach({"LevelFailed"});
  set("ReSetButton", true);
  checkEach({"FinalComplete", "GameExit", "PauseMenu", "HelpScreen", "CongratePannel", "LoadingScreen"});
  set("PauseMenu", true);
  checkEach({"SettingsPanel"});
  set("PauseMenu", false);
  set("Timer", true);
  check("a timed level's countdown");
}

TEST_P(Layout, AdvertsAndSystemDialogs) {
  open("MainMenu", 1);
  platform::buildAdvertOverlay(*eng, true, 15, [] {});
  check("rewarded video");
  eng->destroy(object("Advertisement"));
  // The banner on its own: no screen of the game shows one over its buttons.
  std::vector<engine::GameObject*> roots;
  for (auto& o : eng->objects())
    if (!o->parent() && o->activeSelf() && !o->destroying()) roots.push_back(o.get());
  for (engine::GameObject* o : roots) o->setActive(false);
  platform::buildBannerOverlay(*eng, platform::BannerPosition::BottomCenter, platform::MaxAdSize::ScreenWidthHeight50);
  check("banner");
  eng->destroy(object("AdBanner"));
  for (engine::GameObject* o : roots) o->setActive(true);
  platform::OverlayStack overlays(*eng);
  platform::StandInDialogs dialogs(*eng, overlays);
  dialogs.showAlert("Not enough coins", "Watch a video or win a duel to earn more.", "OK");
  check("alert");
  dialogs.closeAlert();
  dialogs.showReviewPrompt();
  check("review prompt");
}

// Runs every layout test once for each phone and puts the phone's name in the test name, so a
// single shape can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Phones, Layout, ::testing::ValuesIn(kPhones),
                         [](const ::testing::TestParamInfo<Phone>& p) { return std::string(p.param.name); });

}  // namespace
