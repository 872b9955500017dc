#include "backend/ui_painter.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "backend/gl_program.h"
#include "engine/log.h"

namespace backend {
namespace {

// Vertex inputs, as laid out in UiVertex; each vertex shader adds its main().
enum : GLuint { kInPos = 0, kInLocal = 1, kInColor = 2, kInShape = 3, kInExtra = 4 };
// Goes in front of each vertex shader, because #version has to come first in the source. place()
// flips y: pixel (0,0) becomes (-1,1) and (u_screen.x, u_screen.y) becomes (1,-1).
const char* kVertexHead = R"(#version 300 es
layout(location = 0) in vec2 a_pos; layout(location = 1) in vec2 a_local;
layout(location = 2) in vec4 a_color; layout(location = 3) in vec4 a_shape;
layout(location = 4) in vec2 a_extra;
uniform vec2 u_screen;
vec4 place() {
  vec2 p = a_pos / u_screen;
  return vec4(p.x * 2.0 - 1.0, 1.0 - p.y * 2.0, 0.0, 1.0);
}
)";

const char* kFlatVertex = R"(out vec4 v_color;
void main() { v_color = a_color; gl_Position = place(); })";

const char* kFlat = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o;
void main() { o = v_color; })";

const char* kShapeVertex = R"(out vec2 v_local; flat out vec4 v_color; flat out vec4 v_shape; flat out vec2 v_extra;
void main() { v_local = a_local; v_color = a_color; v_shape = a_shape; v_extra = a_extra; gl_Position = place(); })";

// A rounded rectangle (ring 0) or its outline (ring: the line's width), with
// the button shading: lighter at the top and a darker lip at the bottom.
const char* kShape = R"(#version 300 es
precision highp float;
in vec2 v_local; flat in vec4 v_color; flat in vec4 v_shape; flat in vec2 v_extra;
out vec4 o;
void main() {
  vec2 size = v_shape.xy, h = size * 0.5;
  float ring = v_shape.w, shade = v_extra.x;
  float r = max(0.0, v_shape.z - ring * 0.5);
  vec2 d2 = abs(v_local - h) - (h - vec2(ring * 0.5)) + vec2(r);
  float d = length(max(d2, 0.0)) + min(max(d2.x, d2.y), 0.0) - r;
  if (ring > 0.0) d = abs(d) - ring * 0.5;
  float t = v_local.y / max(size.y, 1.0);
  vec3 c = v_color.rgb * (1.0 + shade * (0.16 - 0.32 * t));
  float lip = clamp(size.y * 0.10, 2.0, v_extra.y);
  c *= 1.0 - shade * 0.22 * step(size.y - lip, v_local.y);
  o = vec4(c, v_color.a * clamp(0.5 - d, 0.0, 1.0));
})";

// The a_local slot carries texture coordinates here, not pixels as in the shape shader.
const char* kImageVertex = R"(out vec2 v_uv; flat out vec4 v_color;
void main() { v_uv = a_local; v_color = a_color; gl_Position = place(); })";

const char* kImage = R"(#version 300 es
precision highp float;
in vec2 v_uv; flat in vec4 v_color;
uniform sampler2D u_tex;
out vec4 o;
void main() { o = texture(u_tex, v_uv) * v_color; })";

// Under a full-screen dim (see UiDim) each shader also takes the dim's
// colour change, applied to the colour as the framebuffer would hold it
// (clamped). These are built when a frame first needs them, so that a frame
// without a dim runs the plain shaders and pays nothing for it.
const char* kDimmedEnd = R"(
uniform highp vec4 u_dim;  // rgb * x + yzw
void main() {
  shade();
  o.rgb = clamp(o.rgb, 0.0, 1.0) * u_dim.x + u_dim.yzw;
})";

// The plain shader with its main() renamed shade() and the dim's main() after it.
std::string dimmedSource(const char* plain) {
  std::string s = plain;
  s.replace(s.find("void main()"), 11, "void shade()");
  const std::size_t p = s.find("precision mediump float;");
  if (p != std::string::npos) s.replace(p, 24, "precision highp float;");
  return s + kDimmedEnd;
}

// Records the buffer bound at the time of the call into the bound vertex array, so both must be
// bound first. With a buffer bound, the last argument is a byte offset rather than an address.
void attribute(GLuint slot, int floats, std::size_t offset) {
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, floats, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
}

const char* const kSources[3][2] = {{kFlatVertex, kFlat}, {kShapeVertex, kShape}, {kImageVertex, kImage}};

// The sources of programs_[i].
std::pair<std::string, std::string> sources(int i) {
  const int shader = i % 3;
  return {std::string(kVertexHead) + kSources[shader][0],
          i < 3 ? std::string(kSources[shader][1]) : dimmedSource(kSources[shader][1])};
}

}  // namespace

void UiPainter::startShaders() {
  for (int i = 0; i < 3; ++i) {
    const auto [vertex, fragment] = sources(i);
    startProgram(vertex.c_str(), fragment.c_str());
  }
}

bool UiPainter::build(int i, std::string& error) {
  const auto [vertex, fragment] = sources(i);
  programs_[i] = buildProgram(vertex.c_str(), fragment.c_str(), error);
  if (!programs_[i]) return false;
  screen_[i] = glGetUniformLocation(programs_[i], "u_screen");
  dim_[i] = glGetUniformLocation(programs_[i], "u_dim");
  if (GLint tex = glGetUniformLocation(programs_[i], "u_tex"); tex >= 0) {
    glUseProgram(programs_[i]);
    glUniform1i(tex, 0);
  }
  return true;
}

std::unique_ptr<UiPainter> UiPainter::create(std::string& error) {
  std::unique_ptr<UiPainter> u(new UiPainter());
  for (int i = 0; i < 3; ++i)
    if (!u->build(i, error)) return nullptr;
  glUseProgram(0);
  glGenVertexArrays(1, &u->vao_);
  glBindVertexArray(u->vao_);
  glGenBuffers(1, &u->vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, u->vbo_);
  attribute(kInPos, 2, offsetof(UiVertex, x));
  attribute(kInLocal, 2, offsetof(UiVertex, u));
  attribute(kInColor, 4, offsetof(UiVertex, r));
  attribute(kInShape, 4, offsetof(UiVertex, w));
  attribute(kInExtra, 2, offsetof(UiVertex, shade));
  glBindVertexArray(0);
  return u;
}

UiPainter::~UiPainter() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  for (GLuint p : programs_)
    if (p) glDeleteProgram(p);
}

void UiPainter::begin(int drawableW, int drawableH, float scale, const engine::Rect& screen) {
  drawableW_ = drawableW;
  drawableH_ = drawableH;
  batch_.clear(std::max(2.0f, 12.0f * scale), screen);
  uploaded_ = false;
}

void UiPainter::upload() {
  if (uploaded_) return;
  uploaded_ = true;
  const std::vector<UiVertex>& vertices = batch_.vertices();
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The buffer keeps its storage from frame to frame and grows when a frame needs more.
  const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex));
  if (bytes > vboBytes_) {
    vboBytes_ = std::max<GLsizeiptr>(bytes, vboBytes_ * 2);
    glBufferData(GL_ARRAY_BUFFER, vboBytes_, nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
}

void UiPainter::hideUnder() {
  const std::vector<UiDraw>& draws = batch_.draws();
  if (!hiding_ || std::none_of(draws.begin(), draws.end(), [](const UiDraw& d) { return d.opaque; })) return;
  upload();
  glViewport(0, 0, drawableW_, drawableH_);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  // Every UI shader places its corners alike: the flat one marks the same pixels.
  glUseProgram(programs_[0]);
  glUniform2f(screen_[0], static_cast<float>(drawableW_), static_cast<float>(drawableH_));
  // At the nearest depth: the 3D view's depth test then drops what they cover.
  glDepthRangef(0, 0);
  for (const UiDraw& d : draws)
    if (d.opaque) glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d.first), static_cast<GLsizei>(d.count));
  glDepthRangef(0, 1);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBindVertexArray(0);
}

const UiDim& UiPainter::gathered() {
  batch_.finish();
  if (covering_) cover_.build(batch_.draws(), batch_.vertices(), drawableW_, drawableH_);
  return batch_.beneath();
}

void UiPainter::end() {
  const std::vector<UiDraw>& draws = batch_.draws();
  if (draws.empty()) return;
  glViewport(0, 0, drawableW_, drawableH_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  upload();
  glBindVertexArray(vao_);

  int program = -1;
  GLuint texture = 0;
  bool blending = true;
  UiDim dim;
  for (const UiDraw& d : draws) {
    if (d.opaque == blending) {
      blending = !d.opaque;
      if (blending)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
    }
    const bool dimmed = !(d.dim == UiDim{});
    int p = static_cast<int>(d.shader) + (dimmed ? 3 : 0);
    if (dimmed && !programs_[p]) {
      std::string why;
      if (failed_ || !build(p, why)) {  // a driver that builds the plain shaders builds these; undimmed if not
        if (!failed_) engine::Log::warning("UI shaders under a dim: " + why);
        failed_ = true;
        p -= 3;
      }
    }
    if (p != program) {
      program = p;
      glUseProgram(programs_[p]);
      glUniform2f(screen_[p], static_cast<float>(drawableW_), static_cast<float>(drawableH_));
      if (p >= 3) glUniform4f(dim_[p], d.dim.scale, d.dim.add[0], d.dim.add[1], d.dim.add[2]);
      dim = d.dim;
    } else if (p >= 3 && !(dim == d.dim)) {
      glUniform4f(dim_[p], d.dim.scale, d.dim.add[0], d.dim.add[1], d.dim.add[2]);
      dim = d.dim;
    }
    if (d.shader == UiShader::Image && d.texture != texture) {
      texture = d.texture;
      glBindTexture(GL_TEXTURE_2D, texture);
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d.first), static_cast<GLsizei>(d.count));
  }
  if (!blending) glEnable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace backend
