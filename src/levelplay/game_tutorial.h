#pragma once
// A tutorial: messages shown one at a time, in order. Each stays up until it
// is dismissed with its own number (ShowInstruction); the next follows 3 s of
// game time later. 3 s after the last one is dismissed the tutorial reports
// one completed task to the level through the play bridge.
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class GameObject;
}

class GameTutorial : public engine::Component {
 public:
  // Message m (counted from 1) is entry m - 1.
  std::vector<engine::GameObject*> Instruction;
  engine::GameObject* MsgPanel = nullptr;

  void start() override;
  // Dismisses message `count`; ignored unless that message is the one up.
  void ShowInstruction(int count);

  // Read-only views for the state line and tests.
  bool waitingForDismissal() const { return nextMsg; }
  int messageNumber() const { return x; }

 private:
  engine::Routine ShowNextMsg(int dismissed);

  bool nextMsg = false;  // a message is up, waiting to be dismissed
  int x = 0;             // number of the message up (from 1); 0 before the start
};
