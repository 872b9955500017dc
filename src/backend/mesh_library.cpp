/*
 * Builds round and flat shapes as plain vertex and index arrays, then copies them into GL buffers.
 * The builders make no GL calls; upload and release do, and they run from the constructor and
 * destructor of MeshLibrary, so the GL context must be current at both times. The detail levels of
 * a flat shape share one set of buffers, which the destructor has to allow for.
 */
#include "backend/mesh_library.h"

#include <cmath>

#include "backend/gl_program.h"

namespace backend {
namespace {

constexpr float kPi = 3.14159265358979f;

// The order of the seven floats must match the attribute offsets in upload. Shapes that do not
// stretch leave side at 0.
void vertex(MeshData& m, float x, float y, float z, float nx, float ny, float nz, float side = 0) {
  // One at a time: GCC 12 warns falsely about inserting a braced list here.
  for (float v : {x, y, z, nx, ny, nz, side}) m.vertices.push_back(v);
}

// Gives the index that the next vertex will get. Indices have 16 bits, so a mesh may hold at most
// 65536 vertices; the largest built here, the finest capsule, has 14 rows of 25, or 350.
std::uint16_t count(const MeshData& m) {
  return static_cast<std::uint16_t>(m.vertices.size() / MeshData::kFloatsPerVertex);
}

// A quad a-b-c-d given counter-clockwise from outside.
void quad(MeshData& m, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
  // Splits along the diagonal a-c; both triangles keep the winding of the quad.
  for (std::uint16_t i : {a, b, c, a, c, d}) m.indices.push_back(i);
}

GpuMesh upload(const MeshData& d) {
  GpuMesh g;
  glGenVertexArrays(1, &g.vao);
  // Bound first because the vertex array object records the attribute setup and the index buffer
  // bound below, so that binding it alone restores both.
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(float)), d.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * sizeof(std::uint16_t)),
               d.indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = MeshData::kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(kAttribPosition);
  glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(kAttribNormal);
  // Offsets are in bytes: the normal starts at 12, side at 24, and a whole vertex takes 28.
  glVertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(kAttribSide);
  glVertexAttribPointer(kAttribSide, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  // Unbound so that a later index buffer binding does not change this mesh.
  glBindVertexArray(0);
  // The number of indices, not of vertices, which is what an indexed draw takes.
  g.count = static_cast<GLsizei>(d.indices.size());
  return g;
}

void release(GpuMesh& g) {
  if (g.vao) glDeleteVertexArrays(1, &g.vao);
  if (g.vbo) glDeleteBuffers(1, &g.vbo);
  if (g.ibo) glDeleteBuffers(1, &g.ibo);
  // Zeroed names make a second release do nothing.
  g = {};
}

}  // namespace

MeshData makeSphere(int radial, int rings, bool splitForCapsule) {
  MeshData m;
  // Rows of latitude from the top pole down; a capsule repeats the equator
  // row so that its two halves can move apart.
  struct Row {
    float phi;
    float side;
  };
  std::vector<Row> rows;
  for (int i = 0; i <= rings; ++i) {
    const float phi = kPi * static_cast<float>(i) / static_cast<float>(rings);
    // Holds only for an even number of rings: with 12 it is row 6. The two equal rows enclose a
    // band of no height, which becomes the straight wall when the sides move apart. With 5 rings
    // no row is doubled, and the band between rows 2 and 3 joins the sides.
    if (splitForCapsule && 2 * i == rings) {
      rows.push_back({phi, 1});
      rows.push_back({phi, -1});
    } else {
      rows.push_back({phi, splitForCapsule ? (2 * i < rings ? 1.0f : -1.0f) : 0.0f});
    }
  }
  for (const Row& r : rows)
    for (int j = 0; j <= radial; ++j) {
      // The last column, j == radial, lands on the first again, so the quads below need no
      // wrap-around.
      const float th = 2 * kPi * static_cast<float>(j) / static_cast<float>(radial);
      const float nx = std::sin(r.phi) * std::cos(th), ny = std::cos(r.phi), nz = std::sin(r.phi) * std::sin(th);
      vertex(m, nx * 0.5f, ny * 0.5f, nz * 0.5f, nx, ny, nz, r.side);
    }
  const int w = radial + 1;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i)
    for (int j = 0; j < radial; ++j) {
      // Vertex a is in row i and b is right below it. With w = 25, row 1 and column 2 give a = 27
      // and b = 52. In the rows next to the poles one triangle of each quad shrinks to nothing.
      const auto a = static_cast<std::uint16_t>(i * w + j), b = static_cast<std::uint16_t>(a + w);
      // Going down a row and along increasing angle winds counter-clockwise from outside.
      quad(m, a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(b + 1), b);
    }
  return m;
}

MeshData makeBox() {
  MeshData m;
  const float h = 0.5f;
  // Each face: normal, then two in-face axes u, v with u x v = normal.
  const float faces[6][9] = {
      {1, 0, 0, 0, 1, 0, 0, 0, 1},  {-1, 0, 0, 0, 0, 1, 0, 1, 0}, {0, 1, 0, 0, 0, 1, 1, 0, 0},
      {0, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 1, 0},  {0, 0, -1, 0, 1, 0, 1, 0, 0},
  };
  for (const auto& f : faces) {
    // Taken before the four corners are added, so it is the index of the first. Faces share no
    // vertices, since each needs its own flat normal.
    const std::uint16_t base = count(m);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
      // A corner is the normal plus or minus u and v, halved: the first corner of the first face
      // is (0.5, -0.5, -0.5).
      const float x = (f[0] + c[0] * f[3] + c[1] * f[6]) * h;
      const float y = (f[1] + c[0] * f[4] + c[1] * f[7]) * h;
      const float z = (f[2] + c[0] * f[5] + c[1] * f[8]) * h;
      vertex(m, x, y, z, f[0], f[1], f[2]);
    }
    quad(m, base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
         static_cast<std::uint16_t>(base + 3));
  }
  return m;
}

MeshData makePlane() {
  MeshData m;
  // The corners run counter-clockwise seen from above, to agree with the upward normal; the plane
  // has no underside.
  vertex(m, -0.5f, 0, -0.5f, 0, 1, 0);
  vertex(m, -0.5f, 0, 0.5f, 0, 1, 0);
  vertex(m, 0.5f, 0, 0.5f, 0, 1, 0);
  vertex(m, 0.5f, 0, -0.5f, 0, 1, 0);
  quad(m, 0, 1, 2, 3);
  return m;
}

MeshData makeCylinder(int radial) {
  MeshData m;
  // The wall.
  for (int j = 0; j <= radial; ++j) {
    const float th = 2 * kPi * static_cast<float>(j) / static_cast<float>(radial);
    const float c = std::cos(th), s = std::sin(th);
    vertex(m, c * 0.5f, 0.5f, s * 0.5f, c, 0, s);
    vertex(m, c * 0.5f, -0.5f, s * 0.5f, c, 0, s);
  }
  for (int j = 0; j < radial; ++j) {
    // Each column adds its top vertex and then its bottom one, so column j owns 2j and 2j + 1.
    const auto a = static_cast<std::uint16_t>(2 * j);
    quad(m, a, static_cast<std::uint16_t>(a + 2), static_cast<std::uint16_t>(a + 3), static_cast<std::uint16_t>(a + 1));
  }
  // The caps, as fans around a centre vertex.
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap == 0 ? 0.5f : -0.5f, ny = cap == 0 ? 1.0f : -1.0f;
    const std::uint16_t centre = count(m);
    // The caps repeat the rim vertices because their normals point along y, while those of the
    // wall point outwards.
    vertex(m, 0, y, 0, 0, ny, 0);
    for (int j = 0; j <= radial; ++j) {
      const float th = 2 * kPi * static_cast<float>(j) / static_cast<float>(radial);
      vertex(m, std::cos(th) * 0.5f, y, std::sin(th) * 0.5f, 0, ny, 0);
    }
    for (int j = 0; j < radial; ++j) {
      const auto a = static_cast<std::uint16_t>(centre + 1 + j), b = static_cast<std::uint16_t>(a + 1);
      m.indices.push_back(centre);
      // Seen from below the angle runs the other way, so the bottom cap swaps the two rim vertices
      // to keep facing outwards.
      m.indices.push_back(cap == 0 ? b : a);
      m.indices.push_back(cap == 0 ? a : b);
    }
  }
  return m;
}

MeshLibrary::MeshLibrary() {
  // Lit per vertex, 24 x 12 is round enough for a head filling part of a
  // phone's screen; smaller shapes take fewer vertices.
  const int radial[kDetails] = {24, 16, 10};
  for (int d = 0; d < kDetails; ++d) {
    // Half as many rings as columns gives 12, 8 and 5 for the three levels.
    meshes_[static_cast<int>(engine::Shape::Sphere)][d] = upload(makeSphere(radial[d], radial[d] / 2, false));
    meshes_[static_cast<int>(engine::Shape::Capsule)][d] = upload(makeSphere(radial[d], radial[d] / 2, true));
    meshes_[static_cast<int>(engine::Shape::Cylinder)][d] = upload(makeCylinder(radial[d]));
  }
  // Flat shapes have nothing to round.
  for (engine::Shape s : {engine::Shape::Box, engine::Shape::Plane}) {
    meshes_[static_cast<int>(s)][0] = upload(s == engine::Shape::Box ? makeBox() : makePlane());
    // Copies the GL names, not the buffers, so all levels of a flat shape refer to the same mesh.
    for (int d = 1; d < kDetails; ++d) meshes_[static_cast<int>(s)][d] = meshes_[static_cast<int>(s)][0];
  }
  particle_ = upload(makeSphere(8, 5, false));
}

MeshLibrary::~MeshLibrary() {
  for (auto& shape : meshes_) {
    // Goes down so that level 0 is released last. Its vao is what reveals a shared copy; were it
    // zeroed first, the copies would look like meshes of their own and be deleted again.
    for (int d = kDetails - 1; d >= 0; --d) {
      const bool shared = d > 0 && shape[d].vao == shape[0].vao;
      if (!shared) release(shape[d]);
    }
  }
  release(particle_);
}

}  // namespace backend
