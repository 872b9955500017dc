// The level frame of the gameplay scene: the level controller on the object
// tagged "GameController", wired from content/levels.json, with the level
// environments, the intro camera, the sounds, the duel screen's boosts and
// audience display, and the level dialogs.
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/ui_calls.h"
#include "engine/ui_fields.h"
#include "levelplay/velk_game_controller.h"
#include "scenes/content/level_content.h"
#include "scenes/gameplay/gameplay_level_parts.h"
#include "scenes/gameplay/gameplay_refs.h"
#include "scenes/scene_builders.h"

namespace scenes {
namespace {

// The duel screen's buttons call the level controller, bound here once it
// exists, as every other button is bound to its controller. PLAY AGAIN is
// left to the level's dialogs, which make it ask first.
void bindDuelButtons(const GamePlayRefs& refs, Velk_GameController& c) {
  using engine::calls;
  using engine::onPress;
  onPress(refs.touchPannel, calls(c, &Velk_GameController::SlapHit));
  onPress(refs.powerHitButton, calls(c, &Velk_GameController::PowerHit));
  onPress(refs.NextButton, calls(c, &Velk_GameController::NextLevel));
  onPress(refs.retryButton, calls(c, &Velk_GameController::RetryLevel));
  onPress(refs.GetRewardComplete, calls(c, &Velk_GameController::GetReward));
  onPress(refs.GetRewardFail, calls(c, &Velk_GameController::GetReward));
  onPress(refs.ShowRateUs, calls(c, &Velk_GameController::ShowRateUs));
  onPress(refs.winMainMenu, calls(c, &Velk_GameController::MainMenu));
  onPress(refs.lossMainMenu, calls(c, &Velk_GameController::MainMenu));
}

}  // namespace

void buildLevelFrame(engine::Engine& e, GamePlayRefs& refs) {
  const LevelContent* content = levelContent();
  if (!content) return;  // the loader has written why

  engine::GameObject& holder = e.create("GameController");
  holder.tag = "GameController";
  holder.listed = true;
  Velk_GameController& c = holder.addComponent<Velk_GameController>();
  c.PreviousScene = content->PreviousScene;
  c.NextScene = content->NextScene;
  c.PlayableLevels = content->PlayableLevels;
  c.ReasonBased = content->ReasonBased;
  c.States = content->States;
  c.GameWinDelay = content->GameWinDelay;
  c.GameLooseDelay = content->GameLooseDelay;
  c.SequenceID = content->SequenceID;
  c.touchPannel = refs.touchPannel;
  c.gamePannel = refs.gamePannel ? refs.gamePannel : e.find("gamePannel");
  c.MainCamera = refs.mainCamera ? refs.mainCamera : e.find("MainCamera");
  bindDuelButtons(refs, c);

  // The intro camera films the arena until the duel screen opens; the main
  // camera waits hidden until then.
  engine::GameObject& startCamera = e.create("StartCamera");
  startCamera.listed = true;
  engine::Camera& intro = startCamera.addComponent<engine::Camera>();
  intro.fieldOfView = 55;
  intro.depth = 1;
  c.StartCamera = &startCamera;
  engine::fields::show(c.MainCamera, false);

  buildLevelWorld(e, *content, refs, c);
  buildDuelExtras(e, refs, c);
  buildLevelDialogs(e, *content, refs, c);
  buildLevelTasks(e, *content, refs, c);
  wireLevelBackKey(e, c);
}

}  // namespace scenes
