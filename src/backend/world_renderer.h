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
#include <vector>

#include "backend/mesh_library.h"
#include "backend/ui_batch.h"
#include "backend/ui_cover.h"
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
  // its colours dimmed by `dim` (the UI's full-screen panels over it),
  // leaving out the shapes that lie wholly under the UI's opaque `cover`.
  // `afterClear`, when given, runs once the depth buffer is cleared (the UI
  // marks there what it hides).
  void draw(const engine::Engine& engine, const Viewport& view, const UiDim& dim, const UiCover& cover,
            const std::function<void()>& afterClear = {});

  // The shown camera with the highest depth, or null.
  static engine::Camera* activeCamera(const engine::Engine& engine);

 private:
  WorldRenderer() = default;
  // A run of instances of one mesh in the frame's instance buffer.
  struct Batch {
    const GpuMesh* mesh;
    bool twoSided, blend;
    std::size_t first, count;
  };
  struct Scissor {
    int x, y, w, h;     // GL's, from the bottom left
    engine::Rect area;  // the same from the top left, as the UI counts (of a pass round a hole)
  };
  // The least share of the view a hole must have to be drawn round.
  static constexpr float kHoleShare = 0.15f;
  const std::vector<Scissor>& around(const Viewport& view, const UiCover& cover);
  void drawBatches(const std::vector<Batch>& batches, std::size_t from, std::size_t to, GLsizei stride);
  std::vector<Scissor> passes_;
  GLuint program_ = 0;
  GLint uVp_ = -1, uLight_ = -1, uEye_ = -1, uDim_ = -1;
  GLuint instances_ = 0;  // the frame's instance data
  std::unique_ptr<MeshLibrary> meshes_;
};

}  // namespace backend
