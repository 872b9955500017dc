#pragma once
// Builds one fighter from the fighters content: a root object (tag, animator,
// audio source) over the rig's joints, with the body parts as coloured
// shapes, the head carrying its sphere collider and the striking hand its
// collider and hand tag. The duel's components are added by the caller.
#include <string>

#include "scenes/content/fighter_content.h"

namespace engine {
class Animator;
class AudioSource;
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

struct FighterRig {
  engine::GameObject* root = nullptr;
  engine::GameObject* head = nullptr;    // <prefix>Head
  engine::GameObject* headFx = nullptr;  // <prefix>HeadParticles: orientation of the hit effect
  engine::GameObject* hand = nullptr;    // <prefix>Hand
  engine::Animator* animator = nullptr;
  engine::AudioSource* audio = nullptr;
};

// Every object below the root is named `prefix` + its content name, so that
// two fighters keep the scene's names unique. A fighter that stands by
// without fighting (`duel` false) has no colliders, so it can never land or
// take a blow.
FighterRig buildFighterRig(engine::Engine& e, const FighterContent& content, const FighterDef& fighter,
                           const std::string& rootName, const std::string& prefix, const StagePlace& stage,
                           bool duel = true);

}  // namespace scenes
