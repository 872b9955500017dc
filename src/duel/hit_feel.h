#pragma once
// What a landed blow feels like on the duel screen: the damage as a number
// rising from the struck head, a call-out for how well the tap caught the
// meter, a hit-stop (every pose held for a moment), a flash and a shake that
// grow with the blow, and on the knock-out a longer stop, slow motion and a
// "K.O.!" banner that stays until the end panel opens. Flashes start at
// least a third of a second apart (never more than three a second); with
// "Reduce motion" there is no flash, no shake and no slow motion, and the
// hold is shorter.
//
// Presentation only: it watches the fighters' health and the duel state and
// never writes them. The stop and the slow motion slow the animators alone
// (Engine::setAnimationPace), so blows, turn times and the outcome stay as
// they are; everything runs on scaled time and draws no random numbers, so
// a replay of the same frames shows the same effects.
#include <cstdint>
#include <string>

#include "engine/engine.h"

namespace engine {
class Camera;
class ControlGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class AiFight;
class GameController;
class playerController;

class HitFeel : public engine::Component {
 public:
  GameController* game = nullptr;
  playerController* player = nullptr;
  AiFight* enemy = nullptr;
  engine::GameObject* duelScreen = nullptr;  // blows count only while it is open
  engine::Image* flash = nullptr;            // full-screen, see-through to touches
  engine::GameObject* popup = nullptr;       // the damage number with its call-out
  engine::Text* damageText = nullptr;
  engine::Text* callOutText = nullptr;
  engine::Text* damageShadow = nullptr;  // optional dark copies under the two labels
  engine::Text* callOutShadow = nullptr;
  engine::GameObject* knockOut = nullptr;  // the "K.O.!" banner
  engine::Text* knockOutLine = nullptr;
  // The popup keeps below this band's bottom (the duel's top band, folded or
  // not); without it, below the tall screen's band.
  engine::RectTransform* topBand = nullptr;

  // How long the poses hold for a blow of `damage` on a fighter of `totalHealth`.
  static double hitStopSeconds(int damage, int totalHealth, bool knockOut);
  // How far the view shakes (world units) for that blow.
  static float shakeAmplitude(int damage, int totalHealth, bool knockOut);

  static constexpr double kKnockOutSlowSeconds = 1.2;
  static constexpr float kKnockOutSlowRate = 0.3f;
  // The least time between two flashes' starts: at most three a second.
  static constexpr double kFlashSpacing = 0.34;

  void update() override;
  void onDestroy() override;
  // Puts the popup beside the struck head as `view` shows it this frame: over
  // the head where the top band leaves room, else at its side, else under
  // the chin, never on the face. The blow places it once from the duel's own
  // camera; staging that moves the view calls this after it has.
  void placePopup(const engine::Camera& view);

 private:
  void watchStrike();
  void blow(engine::GameObject* head, int damage, int totalHealth, bool onEnemy, bool knockedOut);
  void animate(double now);
  void say(int damage, bool onEnemy, bool knockOut);
  void place(const engine::Camera* view);
  static constexpr float kHeadRadius = 0.14f;  // world units, the fighters' heads
  bool seen = false;
  bool wasAction = false;
  float meterAtStrike = 0;
  bool powerHitStrike = false;
  int lastEnemyHealth = 0, lastPlayerHealth = 0;

  double blowAt = -1;
  float shake = 0;
  bool shaking = false;
  std::uint64_t shakenCamera = 0;  // object id
  float flashPeak = 0;
  double flashAt = -1;
  double flashSeconds = 0.2;
  float popupSize = 0;
  engine::GameObject* popupHead = nullptr;  // the struck head the popup keeps beside
  enum class Side { Above, Below, Beside };
  Side popupSide = Side::Above;
  float popupRise = 0;      // layout units it has drifted away from the face
  bool viewStaged = false;  // the staging places it on the view it films
  engine::RectTransform* popupRect = nullptr;
  engine::ControlGroup* popupGroup = nullptr;
  engine::ControlGroup* knockOutGroup = nullptr;
  double knockOutAt = -1, slowFrom = -1;
  bool slowStarted = false;
};
