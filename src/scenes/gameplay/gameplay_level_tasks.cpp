// What makes the level's tasks come true in the duel: the watcher that
// reports a first slap, a knock-out and a knocked-out player to the play
// bridge, the level's tutorial on the duel screen, and the fast-win bonus on
// the completion dialogs.
#include <string>

#include "bridge/level_to_play.h"
#include "bridge/scene_start.h"
#include "duel/turn_cues.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/ui_calls.h"
#include "engine/widgets.h"
#include "levelplay/duel_tasks.h"
#include "levelplay/game_tutorial.h"
#include "levelplay/tips_follow_turn.h"
#include "levelplay/velk_game_controller.h"
#include "persistence/save_data.h"
#include "scenes/gameplay/gameplay_level_parts.h"
#include "scenes/gameplay/gameplay_refs.h"
#include "scenes/shared/palette.h"

namespace scenes {
namespace {

namespace w = engine::widgets;
using engine::GameObject;
using namespace palette;

// The played level's tutorial: one card just above the power meter, opened
// with the screen, a message at a time, each dismissed by its button, and
// shown only while the player aims (it waits out the opponent's turn). Kept
// low and tied to the meter's edge, it leaves the boost tiles and the heads
// the slaps land on in sight on every screen shape.
void buildTutorial(engine::Engine& e, const std::vector<std::string>& messages, GameObject& parent) {
  GameObject& holder = w::node(e, "GameTutorial", &parent, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight});
  GameTutorial& tutorial = holder.addComponent<GameTutorial>();
  GameObject& panel = w::panel(e, "MsgPanel", &holder, {90, 1040, 900, 340}, kPlayCard, 40);
  w::anchor(panel, engine::AnchorX::Auto, engine::AnchorY::Bottom);
  panel.setActive(false);
  tutorial.MsgPanel = &panel;
  TipsFollowTurn& follow = holder.addComponent<TipsFollowTurn>();
  follow.tutorial = &tutorial;
  follow.panel = &panel;
  // The turn ribbons would cover the card's buttons.
  for (TurnCues* cues : e.findObjectsOfType<TurnCues>(true)) {
    cues->tips = &tutorial;
    cues->tipsPanel = &panel;
  }
  for (std::size_t i = 0; i < messages.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    const std::string n = std::to_string(number);
    GameObject& message = w::node(e, "Instruction_" + n, &panel, {0, 0, 900, 340});
    message.listed = true;
    w::label(e, "Instruction_" + n + "/Step", &message, {40, 20, 820, 50},
             "TIP " + n + " OF " + std::to_string(messages.size()), 36, kGold, true);
    w::label(e, "Instruction_" + n + "/Text", &message, {40, 70, 820, 132}, messages[i], 42);
    const bool last = number == static_cast<int>(messages.size());
    w::button(e, "ShowInstruction_" + n, &message, {270, 206, 360, 124}, last ? "GOT IT" : "NEXT", kGreen)
        .addListener(engine::calls(tutorial, &GameTutorial::ShowInstruction, number));
    message.setActive(false);
    tutorial.Instruction.push_back(&message);
  }
}

// "FAST WIN BONUS +n" on a completion dialog's card, under its trophy.
engine::Text* bonusLabel(engine::Engine& e, const std::string& name, const std::string& card, float y) {
  GameObject* holder = e.find(card);
  if (!holder) return nullptr;
  engine::Text& label = w::label(e, name, holder, {60, y, 740, 46}, "", 40, kGold, true);
  label.gameObject().setActive(false);
  return &label;
}

}  // namespace

void buildLevelTasks(engine::Engine& e, const LevelContent& content, const GamePlayRefs& refs, Velk_GameController& c) {
  GameObject& holder = e.create("DuelTasks");
  DuelTasks& tasks = holder.addComponent<DuelTasks>();
  for (const LevelDef& level : content.Levels) {
    std::vector<TaskGoal> goals;
    for (const ObjectiveDef& task : level.Objectives) goals.push_back(task.Goal);
    tasks.Goals.push_back(std::move(goals));
  }
  tasks.completePannel = refs.completePannel;
  tasks.failPannel = refs.failPannel;

  // Only the level the set-up plays gets its tutorial.
  InitializeGameOnce(e);
  const int played = settleLevelToPlay(static_cast<int>(content.Levels.size()));
  GameObject* screen = refs.gamePannel ? refs.gamePannel : e.find("gamePannel");
  if (screen && played >= 1 && played <= static_cast<int>(content.Levels.size()) &&
      !content.Levels[played - 1].Tutorial.empty())
    buildTutorial(e, content.Levels[played - 1].Tutorial, *screen);

  c.LevelCompleteBonusText = bonusLabel(e, "LevelCompleteBonusText", "LevelCompleteCard", 388);
  c.FinalCompleteBonusText = bonusLabel(e, "FinalCompleteBonusText", "FinalCompleteCard", 505);
}

}  // namespace scenes
