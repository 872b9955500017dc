#pragma once
// Whose turn it is, told on the duel screen: a ribbon when the player's turn
// opens and another for as long as the opponent winds up to strike; the
// meter with its power number only while a tap would fire the strike (the
// tap prompt goes with the tap surface, which the referee hides).
// Presentation only: it reads the duel's state and never writes it.
#include <functional>
#include <string>

#include "engine/engine.h"

namespace engine {
class ControlGroup;
class RectTransform;
class Image;
class Text;
}  // namespace engine
class GameController;

class TurnCues : public engine::Component {
 public:
  GameController* game = nullptr;
  engine::GameObject* meterPanel = nullptr;  // the meter, its power number and hint
  engine::GameObject* banner = nullptr;      // the ribbon, faded by its ControlGroup; it rides on the meter
  engine::Image* ribbon = nullptr;
  engine::Text* title = nullptr;
  engine::Text* line = nullptr;
  // While the level's tips card is up (or about to come up with the screen),
  // no ribbon comes up over it: the tutorial's component and its card, handed
  // in by the scene.
  const engine::Component* tips = nullptr;
  // Where the HUD stands unfolded, the fighters stand low enough for the
  // ribbon to go in the band under it: the band, and whether it is unfolded.
  const engine::RectTransform* topBand = nullptr;
  std::function<bool()> hudUnfolded;
  const engine::GameObject* tipsPanel = nullptr;
  engine::Color playerColour{0.16f, 0.42f, 0.9f, 0.92f};
  engine::Color enemyColour{0.86f, 0.2f, 0.18f, 0.92f};

  static constexpr double kPlayerBannerSeconds = 1.6;

  // A tap on the tap surface fires the strike now (the player's turn is open
  // and no power hit is about to fire it by itself).
  static bool tapStrikes(const GameController& game);

  // After the frame's routines, which open and pass the turns.
  void lateUpdate() override;

 private:
  void showBanner(const std::string& title, const std::string& line, engine::Color colour, double until);
  void placeBanner();

  bool tapWasLive = false;
  bool windingWas = false;
  double shownAt = -1, hideAt = -1;
  float titleSize = 0;
  engine::ControlGroup* bannerGroup = nullptr;
};
