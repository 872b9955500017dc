// The duel stage of the gameplay scene, from content/fighters.json: the two
// fighters face to face with their detectors, the referee, the hit effect,
// the duel camera rig and the duel screen.
#include "bridge/game_manager.h"
#include "bridge/level_to_play.h"
#include "bridge/scene_start.h"
#include "duel/ai_fight.h"
#include "duel/damage_enemy.h"
#include "duel/damage_player.h"
#include "duel/duel_support.h"
#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "levelplay/velk_game_controller.h"
#include "persistence/save_data.h"
#include "scenes/content/fighter_content.h"
#include "scenes/content/level_content.h"
#include "scenes/gameplay/gameplay_duel_parts.h"
#include "scenes/gameplay/gameplay_refs.h"
#include "scenes/scene_builders.h"
#include "scenes/shared/fighter_rig.h"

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

// What the level set-up will play, settled before the scene exists: the duel
// is fought by the fighter the set-up places and the opponent of the level played.
struct Casting {
  int placed = 0;  // index into the level content's Players
  int level = 1;
  std::string opponent;
};

Casting casting(engine::Engine& e, const LevelContent* levels) {
  Casting cast;
  if (!levels) return cast;
  InitializeGameOnce(e);
  const int configured = static_cast<int>(levels->Levels.size());
  const int played = settleLevelToPlay(configured);
  if (!savedLevelPlayable(configured) || played < 1 || played > configured) return cast;
  cast.level = played;
  const LevelDef& level = levels->Levels[played - 1];
  const GameManager& bridge = GameManager::Instance();
  const int placed =
      Velk_GameController::fighterToPlace(bridge.SessionStatus, bridge.CurrentPlayer, level.PrimaryPlayer.PlayerIndex,
                                          static_cast<int>(levels->Players.size()));
  cast.placed = placed < 0 ? 0 : placed;
  cast.opponent = level.Opponent;
  return cast;
}

const FighterDef& look(const FighterContent& c, const std::string& name, bool opponent) {
  if (!name.empty() && !(opponent ? c.hasOpponent(name) : c.hasPlayer(name)))
    engine::Log::warning(std::string(opponent ? "The opponent " : "The fighter ") + name + " has no look in " + c.file +
                         "; the first one stands in");
  return opponent ? c.opponent(name) : c.player(name);
}

}  // namespace

void buildDuelStage(engine::Engine& e, GamePlayRefs& refs) {
  const FighterContent* c = fighterContent();
  if (!c) return;  // the loader has written why
  const LevelContent* levels = levelContent();
  const Casting cast = casting(e, levels);
  // Without fighters in the level content the duel's own look stands in.
  const bool fighters = levels && !levels->Players.empty();
  const FighterDef& me = look(*c, fighters ? levels->Players[cast.placed].name : "", false);
  const FighterDef& them = look(*c, cast.opponent, true);

  engine::GameObject& referee = e.create("gameController");
  referee.listed = true;
  GameController& game = referee.addComponent<GameController>();
  game.playedLevel = cast.level;
  // The level controller of this scene, found when the duel is won.
  game.levelWon = [&e, played = cast.level] {
    auto* level = duel::sceneInstance<Velk_GameController>(e);
    if (!level) return played;
    level->unlockNextLevel();  // saved with the payout
    return level->levelPaidForWin();
  };
  engine::GameObject& crowd = e.create("audioSource", &referee);
  crowd.listed = true;
  game.audioSource = &crowd.addComponent<engine::AudioSource>();
  game.cheeringSound = c->cheeringSound;
  game.playerName = me.name;
  game.enemyName = them.name;
  game.playerImageSprite = me.portrait;
  game.enemyImagepSprite = them.portrait;

  // The fighter the set-up places fights; the others get bodies of their own
  // for the set-up to hide, show or move.
  const FighterRig p = buildFighterRig(e, *c, me, "p_controller", "Player", c->playerStage);
  const FighterRig en = buildFighterRig(e, *c, them, "aiFight", "Enemy", c->enemyStage);
  if (levels) {
    for (std::size_t i = 0; i < levels->Players.size(); ++i) {
      const PlayerDef& f = levels->Players[i];
      // "playerFighter" always names the duel's own fighter.
      if (static_cast<int>(i) == cast.placed || f.PlayerObject == "playerFighter") {
        refs.fighters[f.PlayerObject] = p.root;
      } else if (!refs.fighters.count(f.PlayerObject)) {
        const FighterRig body = buildFighterRig(e, *c, look(*c, f.name, false), f.PlayerObject, f.PlayerObject + "/",
                                                c->playerStage, false);
        refs.fighters[f.PlayerObject] = body.root;
      }
    }
  }

  playerController& player = p.root->addComponent<playerController>();
  player.Head = p.head;
  player.Hand = p.hand;
  player.HitSound = me.hitSound;
  player.CrySound = me.crySound;
  player.particles = &hitEffect(e);
  player.fireHand = &fireHand(e, *p.hand);
  p.head->addComponent<DamagePlayer>().particles = p.headFx;

  AiFight& enemy = en.root->addComponent<AiFight>();
  enemy.TotalHealth = them.TotalHealth;
  enemy.HighDamage = them.HighDamage;
  enemy.Head = en.head;
  enemy.Hand = en.hand;
  enemy.hitSound = them.hitSound;
  enemy.crySound = them.crySound;
  enemy.introSound = them.introSound;
  en.head->addComponent<DamageEnemy>().particles = en.headFx;

  engine::GameObject& mainCamera = duelCamera(e, c->camera, &game.CameraAnimator);

  refs.playerFighter = p.root;
  refs.enemyFighter = en.root;
  refs.mainCamera = &mainCamera;
  refs.duelCamera = &game.CameraAnimator->gameObject();
  buildDuelScreen(e, refs, game, player, enemy);
  // The portraits wear their fighters' colours.
  if (game.playerImage) game.playerImage->color = me.tint;
  if (game.enemyImage) game.enemyImage->color = them.tint;
}

}  // namespace scenes
