#include "backend/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "backend/camera_shake.h"
#include "backend/gl_program.h"
#include "engine/engine.h"
#include "engine/render.h"

namespace backend {
namespace {

// Lit per vertex: hemisphere ambient, one directional light and a faint rim
// that keeps the figures apart from the backdrop. The meshes are fine enough
// for it to look smooth, and it leaves the software rasteriser's pixels with
// almost nothing to do. Every shape of one kind is one instanced draw: each
// instance brings its placement, its normals' matrix, its colour and
// (stretch, two-sided, unlit).
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_nrm;
layout(location = 2) in float a_side;
layout(location = 3) in vec4 i_m0;
layout(location = 4) in vec4 i_m1;
layout(location = 5) in vec4 i_m2;
layout(location = 6) in vec4 i_m3;
layout(location = 7) in vec3 i_n0;
layout(location = 8) in vec3 i_n1;
layout(location = 9) in vec3 i_n2;
layout(location = 10) in vec4 i_color;
layout(location = 11) in vec3 i_params;
uniform mat4 u_vp; uniform vec3 u_light; uniform vec3 u_eye;
// The UI's full-screen dims over the view: rgb * x + yzw, on the colour as
// the framebuffer would hold it (clamped); none when x is 1.
uniform vec4 u_dim;
out vec4 v_color;
void main() {
  vec3 p = a_pos + vec3(0.0, a_side * i_params.x, 0.0);
  vec4 w = mat4(i_m0, i_m1, i_m2, i_m3) * vec4(p, 1.0);
  vec3 n = normalize(mat3(i_n0, i_n1, i_n2) * a_nrm);
  vec3 toEye = normalize(u_eye - w.xyz);
  if (i_params.y > 0.5 && dot(n, toEye) < 0.0) n = -n;
  float d = max(dot(n, u_light), 0.0);
  float hemi = 0.5 + 0.5 * n.y;
  float rim = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
  rim = rim * rim * rim;
  vec3 lit = i_color.rgb * (0.30 + 0.20 * hemi + 0.62 * d) + vec3(rim * 0.10);
  v_color = vec4(mix(lit, i_color.rgb, i_params.z), i_color.a);
  if (u_dim.x < 1.0) v_color.rgb = clamp(v_color.rgb, 0.0, 1.0) * u_dim.x + u_dim.yzw;
  gl_Position = u_vp * w;
})";

const char* kFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o;
void main() { o = v_color; })";

// Model matrix, normals' matrix, colour and parameters: 32 floats, so 128 bytes per instance.
constexpr int kInstanceFloats = 16 + 9 + 4 + 3;

glm::vec3 v3(const engine::Vec3& v) { return {v.x, v.y, v.z}; }
// glm's constructor takes w first, unlike the x, y, z, w order of many other libraries.
glm::quat q4(const engine::Quat& q) { return glm::quat(q.w, q.x, q.y, q.z); }

struct Item {
  const GpuMesh* mesh;
  glm::mat4 model;
  float stretch;
  engine::Color color;
  float depth;  // along the camera's view, for sorting
  bool twoSided;
  bool boxed = false;  // `box` holds every pixel it may draw
  engine::Rect box;
};

// The inverse transpose keeps normals perpendicular to their surface under uneven scaling, where
// the model matrix itself would tilt them. glm stores matrices by column, which is how the shader
// puts them together again.
void appendInstance(std::vector<float>& out, const Item& it, float unlit) {
  const glm::mat3 nrm = glm::transpose(glm::inverse(glm::mat3(it.model)));
  const float* m = glm::value_ptr(it.model);
  const float* n = glm::value_ptr(nrm);
  out.insert(out.end(), m, m + 16);
  out.insert(out.end(), n, n + 9);
  for (float v : {it.color.r, it.color.g, it.color.b, it.color.a, it.stretch, it.twoSided ? 1.0f : 0.0f, unlit})
    out.push_back(v);
}

// Shape scale and the capsule's stretch for a MeshRenderer's size.
void shapeScale(const engine::MeshRenderer& r, glm::vec3& scale, float& stretch) {
  scale = v3(r.size);
  stretch = 0;
  if (r.shape == engine::Shape::Capsule) {
    // The capsule's ends keep the thickness d, and the extra height becomes stretch, which the
    // shader adds along a_side before scaling. Size (1, 2, 1) gives d = 1, scale.y = 1 and stretch
    // = 0.5. A height below d gives stretch 0 and a flattened shape instead. The lower limit on d
    // avoids dividing by zero.
    const float d = std::max(0.0001f, std::min(r.size.x, r.size.z));
    scale.y = std::min(d, r.size.y);
    stretch = std::max(0.0f, (r.size.y / d - 1.0f) * 0.5f);
  }
}

// Maps a pair of numbers to a repeatable value from 0 up to, but not including, 1. The low 24 bits
// are divided by 2^24, which a float holds exactly, so rounding can't produce 1.
float hash01(std::uint64_t a, std::uint32_t b) {
  std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(b) + 0x632BE59BD9B4E019ull);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
}

// The framebuffer pixels (from the top left) that the shape may draw: it
// lies inside the unit cube, a capsule's ends moved out by its stretch.
// False when it reaches behind the eye.
bool screenBox(const glm::mat4& vp, const Viewport& view, const glm::mat4& model, float stretch, engine::Rect& box) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  const glm::mat4 m = vp * model;
  for (int k = 0; k < 8; ++k) {
    const glm::vec4 c =
        m * glm::vec4((k & 1) ? 0.5f : -0.5f, (k & 2) ? 0.5f + stretch : -0.5f - stretch, (k & 4) ? 0.5f : -0.5f, 1);
    if (c.w <= 1e-4f) return false;  // reaches behind the eye
    const float x = view.x + (c.x / c.w + 1) * 0.5f * view.w, y = view.y + (1 - c.y / c.w) * 0.5f * view.h;
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
  // A pixel of margin for the rasteriser's rounding.
  box = {x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
  return true;
}

}  // namespace

void WorldRenderer::startShaders() { startProgram(kVertex, kFragment); }

std::unique_ptr<WorldRenderer> WorldRenderer::create(std::string& error) {
  std::unique_ptr<WorldRenderer> w(new WorldRenderer());
  w->program_ = buildProgram(kVertex, kFragment, error);
  if (!w->program_) return nullptr;
  const GLuint p = w->program_;
  w->uVp_ = glGetUniformLocation(p, "u_vp");
  w->uLight_ = glGetUniformLocation(p, "u_light");
  w->uEye_ = glGetUniformLocation(p, "u_eye");
  w->uDim_ = glGetUniformLocation(p, "u_dim");
  glGenBuffers(1, &w->instances_);
  w->meshes_ = std::make_unique<MeshLibrary>();
  return w;
}

WorldRenderer::~WorldRenderer() {
  meshes_.reset();
  if (instances_) glDeleteBuffers(1, &instances_);
  if (program_) glDeleteProgram(program_);
}

engine::Camera* WorldRenderer::activeCamera(const engine::Engine& engine) { return engine::Camera::active(engine); }

void WorldRenderer::draw(const engine::Engine& engine, const Viewport& view, const UiDim& dim, const UiCover& cover,
                         const std::function<void()>& afterClear) {
  const int vx = static_cast<int>(std::lround(view.x)), vw = static_cast<int>(std::lround(view.w));
  const int vh = static_cast<int>(std::lround(view.h));
  const int vyGl = view.drawableH - static_cast<int>(std::lround(view.y)) - vh;
  glViewport(vx, vyGl, vw, vh);
  // A clear of the whole framebuffer is the rasteriser's fast path.
  const bool whole = vx == 0 && vyGl == 0 && vw == view.drawableW && vh == view.drawableH;
  if (whole)
    glDisable(GL_SCISSOR_TEST);
  else
    glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vyGl, vw, vh);

  engine::Camera* cam = activeCamera(engine);
  const engine::Color bg = cam ? cam->background : engine::Color{0.12f, 0.12f, 0.16f, 1};
  glClearColor(bg.r * dim.scale + dim.add[0], bg.g * dim.scale + dim.add[1], bg.b * dim.scale + dim.add[2], 1);
  glClearDepthf(1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!cam || dim.scale <= 0) {  // nothing of the view shows through an opaque screenful
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  if (afterClear) {
    afterClear();
    glViewport(vx, vyGl, vw, vh);
  }

  const glm::quat camRot = q4(cam->transform().rotation());
  const glm::vec3 eye = v3(cam->transform().position()) + camRot * v3(viewShake(*cam, engine.unscaledTime()));
  const glm::mat4 camWorld = glm::translate(glm::mat4(1), eye) * glm::mat4_cast(camRot);
  const glm::mat4 viewM = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(camWorld);
  const float aspect = view.w / std::max(1.0f, view.h);
  const float fov = cam->fieldOfViewFor(aspect);
  const glm::mat4 proj = glm::perspective(glm::radians(fov), aspect, std::max(0.001f, cam->nearClip),
                                          std::max(cam->nearClip + 0.01f, cam->farClip));
  const glm::mat4 vp = proj * viewM;
  const glm::vec3 forward = camRot * glm::vec3(0, 0, 1);
  // Pixels per world unit at a distance of 1, for choosing the detail of round shapes.
  const float focalPx = view.h * 0.5f / std::tan(glm::radians(fov) * 0.5f);
  const glm::vec3 light = glm::normalize(camRot * glm::vec3(-0.45f, 0.8f, -0.4f));

  std::vector<Item> opaque, clear;
  for (const auto& obj : engine.objects()) {
    if (obj->destroying() || !obj->activeInHierarchy()) continue;
    for (const auto& comp : obj->components()) {
      auto* r = dynamic_cast<const engine::MeshRenderer*>(comp.get());
      if (!r || !r->enabled() || r->color.a <= 0.003f) continue;
      const engine::Transform& t = obj->transform();
      glm::vec3 scale;
      float stretch;
      shapeScale(*r, scale, stretch);
      const glm::mat4 model = glm::translate(glm::mat4(1), v3(t.position())) * glm::mat4_cast(q4(t.rotation())) *
                              glm::scale(glm::mat4(1), v3(t.lossyScale())) *
                              glm::translate(glm::mat4(1), v3(r->offset)) * glm::scale(glm::mat4(1), scale);
      const float depth = glm::dot(glm::vec3(model[3]) - eye, forward);
      const float extent =
          0.5f * std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])) * (1 + 2 * stretch),
                           glm::length(glm::vec3(model[2]))});
      const float px = depth > 0.01f ? extent * focalPx / depth : 1e9f;
      const int detail = px > 40 ? 0 : px > 14 ? 1 : 2;
      Item it{&meshes_->shape(r->shape, detail), model, stretch, r->color, depth,
              r->shape == engine::Shape::Plane,  false, {}};
      if (!cover.empty()) {
        it.boxed = screenBox(vp, view, model, stretch, it.box);
        if (it.boxed && cover.hides(it.box)) continue;  // wholly under opaque UI
      }
      (r->color.a < 0.999f ? clear : opaque).push_back(it);
    }
  }
  std::sort(clear.begin(), clear.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  // Near things first within each shape: the depth test then skips what they hide.
  std::sort(opaque.begin(), opaque.end(),
            [](const Item& a, const Item& b) { return a.mesh != b.mesh ? a.mesh < b.mesh : a.depth < b.depth; });

  // The hit bursts' balls: solid, so that they need no blending state of their own.
  std::vector<Item> balls;
  for (auto* burst : engine.findObjectsOfType<engine::ParticleBurst>()) {
    if (!burst->enabled() || burst->bornAt < 0 || burst->lifetime <= 0) continue;
    const float age = static_cast<float>(engine.time() - burst->bornAt);
    if (age < 0 || age > burst->lifetime) continue;
    const float k = age / burst->lifetime;
    const glm::vec3 origin = v3(burst->transform().position());
    const std::uint64_t seed = burst->gameObject().id();
    engine::Color c = burst->color;
    c.a = 1;
    // Small glowing balls that fly out, fall a little and shrink away.
    for (int i = 0; i < std::clamp(burst->count, 0, 512); ++i) {
      const auto u = static_cast<std::uint32_t>(i * 3);
      const float z = hash01(seed, u) * 2 - 1, a = hash01(seed, u + 1) * 6.2831853f;
      const float s = std::sqrt(std::max(0.0f, 1 - z * z));
      const glm::vec3 dir(s * std::cos(a), z * 0.6f + 0.4f, s * std::sin(a));
      const float speed = burst->speed * (0.55f + 0.45f * hash01(seed, u + 2));
      const glm::vec3 p = origin + dir * speed * age * (1 - 0.45f * k) + glm::vec3(0, -2.5f * age * age, 0);
      const float size = burst->particleSize * (1 - k * k);
      balls.push_back({&meshes_->particle(),
                       glm::scale(glm::translate(glm::mat4(1), p), glm::vec3(size)),
                       0,
                       c,
                       0,
                       false,
                       false,
                       {}});
    }
  }

  // One buffer of instances for the frame, each pass's run after the other:
  // the solid shapes by mesh, then the balls, then the see-through shapes one
  // by one, far to near. A pass takes only what may draw inside its scissor.
  const std::vector<Scissor>& passes = around(view, cover);
  std::vector<float> data;
  data.reserve((opaque.size() + clear.size() + balls.size()) * passes.size() * kInstanceFloats);
  std::vector<Batch> batches;
  std::vector<std::size_t> passStarts;
  for (const Scissor& pass : passes) {
    passStarts.push_back(batches.size());
    auto add = [&](const Item& it, bool blend, float unlit) {
      if (passes.size() > 1 && it.boxed && !it.box.overlaps(pass.area)) return;
      const std::size_t index = data.size() / kInstanceFloats;
      if (batches.size() == passStarts.back() || batches.back().mesh != it.mesh || batches.back().blend != blend ||
          blend)
        batches.push_back({it.mesh, it.twoSided, blend, index, 0});
      ++batches.back().count;
      appendInstance(data, it, unlit);
    };
    for (const Item& it : opaque) add(it, false, 0);
    for (const Item& it : balls) add(it, false, 1);
    for (const Item& it : clear) add(it, true, 0);
  }
  passStarts.push_back(batches.size());
  if (batches.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }

  glUseProgram(program_);
  glUniformMatrix4fv(uVp_, 1, GL_FALSE, glm::value_ptr(vp));
  glUniform3fv(uLight_, 1, glm::value_ptr(light));
  glUniform3fv(uEye_, 1, glm::value_ptr(eye));
  glUniform4f(uDim_, dim.scale, dim.add[0], dim.add[1], dim.add[2]);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // the world is mirrored into GL's right-handed view
  glCullFace(GL_BACK);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);

  const GLsizei stride = kInstanceFloats * sizeof(float);
  if (passes.size() > 1) glEnable(GL_SCISSOR_TEST);
  for (std::size_t p = 0; p < passes.size(); ++p) {
    const Scissor& pass = passes[p];
    if (passes.size() > 1) {
      glScissor(pass.x, pass.y, pass.w, pass.h);
      // Each pass starts as the frame's first did.
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_TRUE);
    }
    drawBatches(batches, passStarts[p], passStarts[p + 1], stride);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

// Beside a large hole in the view that opaque UI paints over (an end card),
// the view is drawn in up to four passes round it, each inside a scissor:
// Mesa's software rasteriser then has no work in the hole at all, where with
// a depth buffer bound it would shade every covered pixel of the shapes
// there. The shapes' vertices are worked once a pass, so a small hole is not
// worth it.
const std::vector<WorldRenderer::Scissor>& WorldRenderer::around(const Viewport& view, const UiCover& cover) {
  const int vx = static_cast<int>(std::lround(view.x)), vy = static_cast<int>(std::lround(view.y));
  const int vw = static_cast<int>(std::lround(view.w)), vh = static_cast<int>(std::lround(view.h));
  passes_.assign(1, {vx, view.drawableH - vy - vh, vw, vh, {}});
  const engine::Rect hole = cover.largestHole();
  const int x0 = std::max(vx, static_cast<int>(hole.x)), y0 = std::max(vy, static_cast<int>(hole.y));
  const int x1 = std::min(vx + vw, static_cast<int>(hole.x + hole.w));
  const int y1 = std::min(vy + vh, static_cast<int>(hole.y + hole.h));
  if (x1 <= x0 || y1 <= y0 || static_cast<float>(x1 - x0) * static_cast<float>(y1 - y0) < kHoleShare * vw * vh)
    return passes_;
  passes_.clear();
  // Rows from the top, as the UI counts them; the scissor's from the bottom.
  auto keep = [&](int left, int top, int right, int bottom) {
    if (right > left && bottom > top)
      passes_.push_back({left,
                         view.drawableH - bottom,
                         right - left,
                         bottom - top,
                         {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                          static_cast<float>(bottom - top)}});
  };
  keep(vx, vy, vx + vw, y0);
  keep(vx, y0, x0, y1);
  keep(x1, y0, vx + vw, y1);
  keep(vx, y1, vx + vw, vy + vh);
  if (passes_.empty()) passes_.push_back({x0, view.drawableH - y1, 0, 0, {}});  // all hidden: an empty scissor
  return passes_;
}

void WorldRenderer::drawBatches(const std::vector<Batch>& batches, std::size_t from, std::size_t to, GLsizei stride) {
  bool blending = true;
  for (std::size_t i = from; i < to; ++i) {
    const Batch& b = batches[i];
    if (b.blend != blending) {
      blending = b.blend;
      if (blending) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
      } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
      }
    }
    if (b.twoSided)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    glBindVertexArray(b.mesh->vao);
    const std::size_t base = b.first * stride;
    // Placement (4 columns), normals' matrix (3 columns), colour, parameters.
    const int sizes[9] = {4, 4, 4, 4, 3, 3, 3, 4, 3};
    std::size_t offset = 0;
    for (GLuint k = 0; k < 9; ++k) {
      glEnableVertexAttribArray(kAttribInstance + k);
      glVertexAttribPointer(kAttribInstance + k, sizes[k], GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offset * sizeof(float)));
      glVertexAttribDivisor(kAttribInstance + k, 1);
      offset += static_cast<std::size_t>(sizes[k]);
    }
    glDrawElementsInstanced(GL_TRIANGLES, b.mesh->count, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(b.count));
  }
}

}  // namespace backend
