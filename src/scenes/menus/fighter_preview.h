#pragma once
// The fighter selection's stage in 3D: each fighter's own body, in its look
// from the fighters content, stands on the stage while its entry of the
// selection is the one shown, filmed by a camera whose background is the
// screen's backdrop.
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// Builds the camera once and answers it; null when the fighters content is broken.
engine::GameObject* buildPreviewCamera(engine::Engine& e);

// The body of the fighter named `name`, shown exactly while `entry` is.
void previewFighter(engine::Engine& e, const std::string& name, engine::GameObject& entry);

}  // namespace scenes
