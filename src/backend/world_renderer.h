#pragma once
// The 3D pass: the view of the shown camera with the highest depth, every
// shown MeshRenderer lit by one directional light and ambient, and the
// particle bursts.
//
// The world is the authoring editor's: y up, and a camera looks along its
// local +z with its local +x to the right of the picture (left-handed).
#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <string>

#include "backend/mesh_library.h"
#include "backend/ui_batch.h"
#include "backend/viewport.h"

namespace engine {
class Engine;
class Camera;
}  // namespace engine

namespace backend {

class WorldRenderer {
 public:
  // Null with the reason when the shaders do not build.
  static std::unique_ptr<WorldRenderer> create(std::string& error);
  // Hands the shaders to the driver ahead of create() (startProgram).
  static void startShaders();
  ~WorldRenderer();

  // Clears the layout's area to the camera's background and draws the world,
  // its colours dimmed by `dim` (the UI's full-screen panels over it).
  // `afterClear`, when given, runs once the depth buffer is cleared (the UI
  // marks there what it hides).
  void draw(const engine::Engine& engine, const Viewport& view, const UiDim& dim,
            const std::function<void()>& afterClear = {});

  // The shown camera with the highest depth, or null.
  static engine::Camera* activeCamera(const engine::Engine& engine);

 private:
  WorldRenderer() = default;
  GLuint program_ = 0;
  GLint uVp_ = -1, uLight_ = -1, uEye_ = -1, uDim_ = -1;
  GLuint instances_ = 0;  // the frame's instance data
  std::unique_ptr<MeshLibrary> meshes_;
};

}  // namespace backend
