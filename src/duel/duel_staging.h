#pragma once
// How the duel is filmed and how its fighters carry themselves, in the
// picture only (engine::PoseOverlay): the intro camera glides round the
// fighters while they breathe, sway and taunt, and "ROUND 1" then "FIGHT!"
// close the intro on the frame the duel screen opens; between animations
// the fighters keep breathing. At each strike the view moves beside the two
// heads so the struck face is in sight; the struck head snaps and squashes by
// the damage and its fighter staggers back; a PERFECT slap gets a short slow
// motion with a zoom on the face; a knock-out is filmed from the side as the
// fighter falls. Where the HUD leaves more room over the fighters (folded
// on a short screen) the duel's view tilts to lift them into it, and the
// damage popup is placed on the view as filmed, off the struck face.
//
// It reads the duel and never writes it; it draws no random numbers, and the
// slow motion paces the animators alone (as the hit-stop does), after the
// blow has landed. "Reduce motion" keeps it calm: cuts instead of glides, no
// zoom, no slow motion, half the snap and stagger.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/math.h"

namespace engine {
class Animator;
class Camera;
class ControlGroup;
class Text;
}  // namespace engine
class AiFight;
class GameController;
class HitFeel;
class playerController;

class DuelStaging : public engine::Component {
 public:
  GameController* game = nullptr;
  playerController* player = nullptr;
  AiFight* enemy = nullptr;
  engine::GameObject* duelScreen = nullptr;   // opens when the intro ends
  engine::GameObject* introCamera = nullptr;  // films the intro
  engine::GameObject* roundBanner = nullptr;  // "ROUND 1" / "FIGHT!", faded by its ControlGroup
  engine::Text* roundText = nullptr;
  HitFeel* feel = nullptr;  // its damage popup is kept off the face as filmed
  // How far up (layout units) the duel's view lifts the fighters: a HUD that
  // folds on a short screen leaves that much more room over their heads.
  std::function<float()> lift;

  static constexpr double kIntroSeconds = 4.0;  // the level's intro, to the duel screen
  static constexpr double kRoundFrom = 2.3, kFightFrom = 3.25;
  static constexpr double kPerfectSlowSeconds = 0.7;
  static constexpr float kPerfectSlowRate = 0.35f;
  static constexpr float kPerfectZoom = 0.72f;  // of the field of view

  void start() override;
  void lateUpdate() override;

  // The world rotation that looks from `from` to `to`, upright.
  static engine::Quat lookAt(const engine::Vec3& from, const engine::Vec3& to);
  // How far the struck head turns (degrees) and squashes (share) for a blow.
  static float snapDegrees(int damage, int totalHealth);
  static float squash(int damage, int totalHealth);
  // True while the view films a strike from beside the heads.
  bool filmingStrike() const { return strikeAt >= 0; }

 private:
  struct Fighter {
    engine::GameObject* root = nullptr;
    engine::GameObject* rig = nullptr;
    engine::GameObject* spine = nullptr;
    engine::GameObject* neck = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* shoulder = nullptr;  // the free arm, for taunts
    engine::GameObject* elbow = nullptr;
    engine::Animator* animator = nullptr;
    int lastHealth = 0;
    int lastStrikes = 0;
    double blowAt = -1;
    float snap = 0, squash = 0, stagger = 0;
    bool down = false;
    float phase = 0;  // keeps the two fighters' breathing apart
  };
  void bind(Fighter& f, engine::GameObject& root, const std::string& prefix, float phase);
  void watch(Fighter& f, int health, int totalHealth, bool down, bool onEnemy, double now);
  void idle(Fighter& f, double now, bool intro);
  void react(Fighter& f, double now);
  void intro(double now);
  void filmStrike(double now);
  void reframe();
  // How far in the PERFECT slap's zoom is (0 to 1).
  float perfectZoom(double now) const;

  bool calm() const;
  Fighter me, them;
  double startedAt = -1;
  bool introOver = false;
  double strikeAt = -1, blowAt = -1, knockOutAt = -1;
  bool strikeOnEnemy = true;
  bool perfect = false, slowStarted = false;
  double slowFrom = -1;
  int side = 0;  // which side of the two heads the strike camera stands: +1 or -1
  engine::ControlGroup* roundGroup = nullptr;
};
