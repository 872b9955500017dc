/*
 * Steps through the messages with one counter and one flag: a dismissal counts only while a
 * message is up and carries its number, so a second tap during the wait does nothing.
 */
#include "levelplay/game_tutorial.h"

#include "bridge/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui_fields.h"

using engine::fields::show;

void GameTutorial::start() {
  if (Instruction.empty()) {
    // Without a first message there is nothing to show and nothing to dismiss.
    engine::Log::warning("GameTutorial on \"" + gameObject().name + "\" has no messages; the tutorial is skipped");
    return;
  }
  show(MsgPanel, true);
  show(Instruction[0], true);
  nextMsg = true;
  x = x + 1;
}

void GameTutorial::ShowInstruction(int count) {
  if (!nextMsg || count != x) return;
  x = count + 1;
  // The wait for the next message runs on game time, so a held game would never reach it.
  engine().timeScale = 1.0f;
  show(MsgPanel, false);
  show(Instruction[static_cast<std::size_t>(count) - 1], false);
  nextMsg = false;
  startRoutine(ShowNextMsg(count));
}

engine::Routine GameTutorial::ShowNextMsg(int dismissed) {
  co_await engine::wait(3);
  // With 3 messages, dismissing 1 raises entry 1, which is message 2; dismissing 3 reports the
  // task instead.
  if (dismissed == static_cast<int>(Instruction.size())) {
    GameManager::Instance().TaskComplete(engine());
    co_return;
  }
  show(MsgPanel, true);
  show(Instruction[static_cast<std::size_t>(dismissed)], true);
  nextMsg = true;
}
