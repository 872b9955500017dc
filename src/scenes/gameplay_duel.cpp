// The duel stage of the gameplay scene, from content/fighters.json: the two
// fighters face to face with their detectors, the referee, the hit effect,
// the duel camera rig and the duel screen.
#include "duel/ai_fight.h"
#include "duel/damage_enemy.h"
#include "duel/damage_player.h"
#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "scenes/fighter_content.h"
#include "scenes/fighter_rig.h"
#include "scenes/gameplay_duel_parts.h"
#include "scenes/gameplay_refs.h"
#include "scenes/scene_builders.h"

namespace scenes {
namespace {

// The burst a landed blow leaves at the hand; the template waits hidden.
engine::GameObject& hitEffect(engine::Engine& e) {
  engine::GameObject& fx = e.create("particles");
  fx.listed = true;
  auto& burst = fx.addComponent<engine::ParticleBurst>();
  burst.count = 28;
  burst.speed = 2.2f;
  burst.lifetime = 0.6f;
  burst.particleSize = 0.05f;
  burst.color = {1, 0.9f, 0.45f, 1};
  fx.setActive(false);
  return fx;
}

// Flames round the striking hand while an earned power hit waits to land.
engine::GameObject& fireHand(engine::Engine& e, engine::GameObject& hand) {
  engine::GameObject& fire = e.create("fireHand", &hand);
  fire.listed = true;
  auto& glow = fire.addComponent<engine::MeshRenderer>();
  glow.shape = engine::Shape::Sphere;
  glow.size = {0.2f, 0.2f, 0.2f};
  glow.color = {1, 0.45f, 0.05f, 0.65f};
  auto& sparks = fire.addComponent<engine::ParticleBurst>();
  sparks.count = 16;
  sparks.speed = 0.8f;
  sparks.lifetime = 0.5f;
  sparks.particleSize = 0.035f;
  sparks.color = {1, 0.6f, 0.1f, 1};
  fire.setActive(false);
  return fire;
}

// The camera hangs on a pivot between the fighters; the "Player" and "Enemy"
// clips swing it round to film over the shoulder of whoever strikes next.
engine::GameObject& duelCamera(engine::Engine& e, const CameraDef& def, engine::Animator** animator) {
  engine::GameObject& rig = e.create("CameraAnimator");
  rig.listed = true;
  rig.transform().localPosition = def.position;
  engine::GameObject& pivot = e.create(def.pivot, &rig);
  engine::GameObject& cam = e.create("MainCamera", &pivot);
  cam.listed = true;
  cam.transform().localPosition = def.mainCamera.position;
  cam.transform().localRotation = engine::Quat::euler(def.mainCamera.rotation);
  cam.addComponent<engine::Camera>().fieldOfView = def.fieldOfView;
  auto& a = rig.addComponent<engine::Animator>();
  a.setLibrary(def.clips);
  *animator = &a;
  return cam;
}

}  // namespace

void buildDuelStage(engine::Engine& e, GamePlayRefs& refs) {
  const FighterContent* c = fighterContent();
  if (!c) return;  // the loader has written why

  engine::GameObject& referee = e.create("gameController");
  referee.listed = true;
  GameController& game = referee.addComponent<GameController>();
  engine::GameObject& crowd = e.create("audioSource", &referee);
  crowd.listed = true;
  game.audioSource = &crowd.addComponent<engine::AudioSource>();
  game.cheeringSound = c->cheeringSound;
  game.playerName = c->player.name;
  game.enemyName = c->enemy.name;
  game.playerImageSprite = c->player.portrait;
  game.enemyImagepSprite = c->enemy.portrait;

  const FighterRig p = buildFighterRig(e, *c, c->player, "p_controller", "Player", c->playerStage);
  const FighterRig en = buildFighterRig(e, *c, c->enemy, "aiFight", "Enemy", c->enemyStage);

  playerController& player = p.root->addComponent<playerController>();
  player.Head = p.head;
  player.Hand = p.hand;
  player.HitSound = c->player.hitSound;
  player.CrySound = c->player.crySound;
  player.particles = &hitEffect(e);
  player.fireHand = &fireHand(e, *p.hand);
  p.head->addComponent<DamagePlayer>().particles = p.headFx;

  AiFight& enemy = en.root->addComponent<AiFight>();
  enemy.TotalHealth = c->enemy.TotalHealth;
  enemy.HighDamage = c->enemy.HighDamage;
  enemy.Head = en.head;
  enemy.Hand = en.hand;
  enemy.hitSound = c->enemy.hitSound;
  enemy.crySound = c->enemy.crySound;
  enemy.introSound = c->enemy.introSound;
  en.head->addComponent<DamageEnemy>().particles = en.headFx;

  engine::GameObject& mainCamera = duelCamera(e, c->camera, &game.CameraAnimator);

  refs.playerFighter = p.root;
  refs.enemyFighter = en.root;
  refs.mainCamera = &mainCamera;
  refs.duelCamera = &game.CameraAnimator->gameObject();
  buildDuelScreen(e, refs, game, player, enemy);
}

}  // namespace scenes
