#pragma once
// The first time a level is lost, its dialog tells how to get stronger: the
// boost tiles of the duel screen. Once only, for as long as the game is
// installed: the preference "LossTipShown" remembers it (not the progress,
// which a reset or a damaged file starts over).
#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace levelplay {

class LossTip : public engine::Component {
 public:
  static constexpr const char* kShownKey = "LossTipShown";
  engine::GameObject* tip = nullptr;  // shown with the dialog the first time only

  // The dialog this sits on has just been shown.
  void onEnable() override;
};

}  // namespace levelplay
