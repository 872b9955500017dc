/*
 * Helpers that more than one duel class calls: they drive health bars, hit volumes, the hit effect
 * and the camera's field of view, and keep no state of their own between calls.
 */
#include "duel/duel_support.h"

#include "duel/player_controller.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"

namespace duel {

float healthFill(int value, int total) {
  return total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 0.0f;
}

// The routine holds references and raw pointers across its waits, so the fighter, bar and label
// must outlive the count. From 50 down to a health of 31 it shows 50, 48 and so on to 32, then
// ends because 30 is below 31.
engine::Routine countHealthDown(int before, const std::int32_t& health, const std::int32_t& total, engine::Image* bar,
                                engine::Text* label) {
  for (int value = before; value >= health; value -= 2) {
    if (bar) bar->setFillAmount(healthFill(value, total));
    engine::fields::setText(label, value < 1 ? "0" : std::to_string(value));
    co_await engine::wait(0.00001);
  }
}

void setSphereCollider(engine::GameObject* object, bool on) {
  if (!object) return;
  if (auto* c = object->getComponent<engine::SphereCollider>()) c->setEnabled(on);
}

void spawnHitEffect(engine::Engine& e, const engine::GameObject& hand, const engine::GameObject* orientation) {
  auto* player = sceneInstance<playerController>(e);
  if (!player || !player->particles) return;
  const engine::Quat rotation = orientation ? orientation->transform().rotation() : engine::Quat{};
  engine::GameObject& copy = e.instantiate(*player->particles, hand.transform().position(), rotation);
  copy.name = player->particles->name + "(Clone)";
  copy.listed = false;
  copy.setActive(true);  // the template itself waits hidden in the scene
  e.destroy(&copy, 0.8);
}

// Each call adds one step, so the caller sets the pace: from 60 it takes 80 calls to reach 100.
void pullBackMainCamera(engine::Engine& e) {
  engine::GameObject* cam = e.find("MainCamera");
  auto* c = cam ? cam->getComponent<engine::Camera>() : nullptr;
  if (c && c->fieldOfView < 100.0f) c->fieldOfView += 0.5f;
}

}  // namespace duel
