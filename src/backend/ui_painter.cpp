#include "backend/ui_painter.h"

#include <algorithm>
#include <string>

#include "backend/gl_program.h"

namespace backend {
namespace {

const char* kVertex = R"(#version 300 es
in vec3 a_pos;
uniform vec4 u_rect; uniform vec2 u_screen;
out vec2 v_local;
void main() {
  v_local = a_pos.xy * u_rect.zw;
  vec2 p = (u_rect.xy + v_local) / u_screen;
  gl_Position = vec4(p.x * 2.0 - 1.0, 1.0 - p.y * 2.0, 0.0, 1.0);
})";

// A rounded rectangle (u_ring 0) or its outline (u_ring: the line's width),
// with the button shading: lighter at the top and a darker lip at the bottom.
const char* kShape = R"(#version 300 es
precision highp float;
in vec2 v_local;
uniform vec4 u_rect; uniform vec4 u_color; uniform float u_radius; uniform float u_shade; uniform float u_ring;
uniform float u_lip;
out vec4 o;
void main() {
  vec2 size = u_rect.zw, h = size * 0.5;
  float r = max(0.0, u_radius - u_ring * 0.5);
  vec2 d2 = abs(v_local - h) - (h - vec2(u_ring * 0.5)) + vec2(r);
  float d = length(max(d2, 0.0)) + min(max(d2.x, d2.y), 0.0) - r;
  if (u_ring > 0.0) d = abs(d) - u_ring * 0.5;
  float t = v_local.y / max(size.y, 1.0);
  vec3 c = u_color.rgb * (1.0 + u_shade * (0.16 - 0.32 * t));
  float lip = clamp(size.y * 0.10, 2.0, u_lip);
  c *= 1.0 - u_shade * 0.22 * step(size.y - lip, v_local.y);
  o = vec4(c, u_color.a * clamp(0.5 - d, 0.0, 1.0));
})";

const char* kTextured = R"(#version 300 es
precision highp float;
in vec2 v_local;
uniform vec4 u_rect; uniform vec4 u_color; uniform float u_clip; uniform sampler2D u_tex;
out vec4 o;
void main() {
  if (v_local.x > u_clip) discard;
  o = texture(u_tex, v_local / u_rect.zw) * u_color;
})";

}  // namespace

bool UiPainter::Program::build(const char* fragment, std::string& error) {
  id = buildProgram(kVertex, fragment, error);
  if (!id) return false;
  rect = glGetUniformLocation(id, "u_rect");
  screen = glGetUniformLocation(id, "u_screen");
  color = glGetUniformLocation(id, "u_color");
  radius = glGetUniformLocation(id, "u_radius");
  shade = glGetUniformLocation(id, "u_shade");
  clip = glGetUniformLocation(id, "u_clip");
  ring = glGetUniformLocation(id, "u_ring");
  lip = glGetUniformLocation(id, "u_lip");
  tex = glGetUniformLocation(id, "u_tex");
  return true;
}

std::unique_ptr<UiPainter> UiPainter::create(std::string& error) {
  std::unique_ptr<UiPainter> u(new UiPainter());
  if (!u->shape_.build(kShape, error) || !u->textured_.build(kTextured, error)) return nullptr;
  const float quad[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
  glGenVertexArrays(1, &u->vao_);
  glBindVertexArray(u->vao_);
  glGenBuffers(1, &u->vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, u->vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(kAttribPosition);
  glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
  glBindVertexArray(0);
  return u;
}

UiPainter::~UiPainter() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  for (Program* p : {&shape_, &textured_})
    if (p->id) glDeleteProgram(p->id);
}

void UiPainter::begin(int drawableW, int drawableH, float scale) {
  lipPx_ = std::max(2.0f, 12.0f * scale);
  glViewport(0, 0, drawableW, drawableH);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  screenW_ = static_cast<float>(drawableW);
  screenH_ = static_cast<float>(drawableH);
  using_ = nullptr;
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
}

void UiPainter::end() {
  glBindVertexArray(0);
  using_ = nullptr;
}

UiPainter::Program& UiPainter::use(Program& p) {
  if (using_ != &p) {
    glUseProgram(p.id);
    glUniform2f(p.screen, screenW_, screenH_);
    if (p.tex >= 0) glUniform1i(p.tex, 0);
    if (p.lip >= 0) glUniform1f(p.lip, lipPx_);
    using_ = &p;
  }
  return p;
}

void UiPainter::rect(const Program& p, const engine::Rect& px) {
  glUniform4f(p.rect, px.x, px.y, px.w, px.h);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UiPainter::panel(const engine::Rect& px, const engine::Color& c, float radius, float shade) {
  Program& p = use(shape_);
  glUniform4f(p.color, c.r, c.g, c.b, c.a);
  glUniform1f(p.radius, std::clamp(radius, 0.0f, std::min(px.w, px.h) * 0.5f));
  glUniform1f(p.shade, shade);
  glUniform1f(p.ring, 0);
  rect(p, px);
}

void UiPainter::outline(const engine::Rect& px, const engine::Color& c, float radius, float width) {
  Program& p = use(shape_);
  glUniform4f(p.color, c.r, c.g, c.b, c.a);
  glUniform1f(p.radius, std::clamp(radius, 0.0f, std::min(px.w, px.h) * 0.5f));
  glUniform1f(p.shade, 0);
  glUniform1f(p.ring, width);
  rect(p, px);
}

void UiPainter::image(const engine::Rect& px, GLuint texture, const engine::Color& c, float clipWidth) {
  Program& p = use(textured_);
  glUniform4f(p.color, c.r, c.g, c.b, c.a);
  glUniform1f(p.clip, clipWidth);
  glBindTexture(GL_TEXTURE_2D, texture);
  rect(p, px);
}

}  // namespace backend
