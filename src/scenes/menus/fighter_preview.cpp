#include "scenes/menus/fighter_preview.h"

#include "engine/engine.h"
#include "engine/render.h"
#include "engine/ui_fields.h"
#include "scenes/content/fighter_content.h"
#include "scenes/shared/fighter_rig.h"
#include "scenes/shared/menu_widgets.h"

namespace scenes {
namespace {

// Shows its target while its own object is shown.
class ShownWith : public engine::Component {
 public:
  engine::GameObject* target = nullptr;
  void onEnable() override { engine::fields::show(target, true); }
  void onDisable() override { engine::fields::show(target, false); }
};

}  // namespace

engine::GameObject* buildPreviewCamera(engine::Engine& e) {
  if (!fighterContent()) return nullptr;
  engine::GameObject& cam = e.create("PreviewCamera");
  // Far and narrow, so that the fighter stands undistorted in the stage's
  // circle, a little above the middle of the screen.
  cam.transform().localPosition = {0, 0.95f, 13.2f};
  cam.transform().localRotation = engine::Quat::euler({4.8f, 180, 0});
  engine::Camera& c = cam.addComponent<engine::Camera>();
  c.fieldOfView = 25;
  c.background = palette::kBackdrop;
  return &cam;
}

void previewFighter(engine::Engine& e, const std::string& name, engine::GameObject& entry) {
  const FighterContent* c = fighterContent();
  if (!c) return;
  const FighterRig body = buildFighterRig(e, *c, c->player(name), entry.name + "/Body", entry.name + "/Body/",
                                          StagePlace{{0, 0, 0}, {0, -18, 0}}, false);
  body.root->setActive(entry.activeSelf());
  entry.addComponent<ShownWith>().target = body.root;
}

}  // namespace scenes
