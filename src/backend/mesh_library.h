#pragma once
// The procedural meshes of the 3D view, one of each shape, built once per GL
// context. Every mesh spans -0.5..0.5 on its axes, so a MeshRenderer's size is
// its scale. The capsule's vertices carry a side (+1 upper cap, -1 lower cap)
// that the vertex shader pushes apart to stretch the straight part without
// squashing the caps.
#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "engine/render.h"

namespace backend {

struct MeshData {
  std::vector<float> vertices;  // x y z, nx ny nz, side
  std::vector<std::uint16_t> indices;
  static constexpr int kFloatsPerVertex = 7;
};

// CPU-side builders; triangles wind counter-clockwise seen from outside.
MeshData makeSphere(int radial, int rings, bool splitForCapsule);
MeshData makeBox();
MeshData makePlane();
MeshData makeCylinder(int radial);

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei count = 0;
};

class MeshLibrary {
 public:
  MeshLibrary();
  ~MeshLibrary();
  MeshLibrary(const MeshLibrary&) = delete;
  MeshLibrary& operator=(const MeshLibrary&) = delete;

  // Round shapes come in three levels of detail: 0 for shapes large on the
  // screen, 2 for small ones (a finger, a ball in the distance).
  static constexpr int kDetails = 3;
  const GpuMesh& shape(engine::Shape s, int detail = 0) const {
    return meshes_[static_cast<int>(s)][detail < 0 ? 0 : detail >= kDetails ? kDetails - 1 : detail];
  }
  const GpuMesh& particle() const { return particle_; }

 private:
  GpuMesh meshes_[5][kDetails];
  GpuMesh particle_;
};

}  // namespace backend
