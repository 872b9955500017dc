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

const char* kFragmentHead = R"(#version 300 es
precision highp float;
in vec2 v_local;
uniform vec4 u_rect; uniform vec4 u_color; uniform vec3 u_accent;
uniform float u_radius; uniform int u_mode; uniform int u_kind;
uniform float u_shade; uniform float u_clip; uniform float u_ring;
uniform sampler2D u_tex;
out vec4 o;
float aa;
)";

const char* kFragmentMain = R"(
void main() {
  if (v_local.x > u_clip) discard;
  vec2 size = u_rect.zw, h = size * 0.5;
  if (u_mode == 0) {
    float a = clamp(0.5 - sdRBox(v_local - h, h, u_radius), 0.0, 1.0);
    float t = v_local.y / max(size.y, 1.0);
    vec3 c = u_color.rgb * (1.0 + u_shade * (0.16 - 0.32 * t));
    float lip = max(4.0, size.y * 0.10);
    c *= 1.0 - u_shade * 0.22 * smoothstep(size.y - lip - 1.0, size.y - lip, v_local.y);
    o = vec4(c, u_color.a * a);
  } else if (u_mode == 1) {
    float d = abs(sdRBox(v_local - h, h - vec2(u_ring * 0.5), max(0.0, u_radius - u_ring * 0.5))) - u_ring * 0.5;
    o = vec4(u_color.rgb, u_color.a * clamp(0.5 - d, 0.0, 1.0));
  } else if (u_mode == 2) {
    o = vec4(u_color.rgb, u_color.a * texture(u_tex, v_local / size).r);
  } else {
    float m = max(1.0, min(size.x, size.y));
    vec2 q = (v_local - h) / m;
    q.y = -q.y;
    aa = 1.0 / m;
    vec4 p = picture(u_kind, q);
    if (p.a <= 0.002) discard;
    o = vec4(p.rgb / p.a * u_color.rgb, p.a * u_color.a);
  }
})";

}  // namespace

std::unique_ptr<UiPainter> UiPainter::create(std::string& error) {
  std::unique_ptr<UiPainter> u(new UiPainter());
  const std::string fragment = std::string(kFragmentHead) + pictureShaderSource() + kFragmentMain;
  u->program_ = buildProgram(kVertex, fragment.c_str(), error);
  if (!u->program_) return nullptr;
  const GLuint p = u->program_;
  u->uRect_ = glGetUniformLocation(p, "u_rect");
  u->uScreen_ = glGetUniformLocation(p, "u_screen");
  u->uColor_ = glGetUniformLocation(p, "u_color");
  u->uAccent_ = glGetUniformLocation(p, "u_accent");
  u->uRadius_ = glGetUniformLocation(p, "u_radius");
  u->uMode_ = glGetUniformLocation(p, "u_mode");
  u->uKind_ = glGetUniformLocation(p, "u_kind");
  u->uShade_ = glGetUniformLocation(p, "u_shade");
  u->uClip_ = glGetUniformLocation(p, "u_clip");
  u->uRing_ = glGetUniformLocation(p, "u_ring");
  u->uTex_ = glGetUniformLocation(p, "u_tex");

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
  if (program_) glDeleteProgram(program_);
}

void UiPainter::begin(int drawableW, int drawableH) {
  glViewport(0, 0, drawableW, drawableH);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniform2f(uScreen_, static_cast<float>(drawableW), static_cast<float>(drawableH));
  glUniform1i(uTex_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
}

void UiPainter::end() { glBindVertexArray(0); }

void UiPainter::rect(const engine::Rect& px) {
  glUniform4f(uRect_, px.x, px.y, px.w, px.h);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UiPainter::panel(const engine::Rect& px, const engine::Color& c, float radius, float shade, float clipWidth) {
  glUniform1i(uMode_, 0);
  glUniform4f(uColor_, c.r, c.g, c.b, c.a);
  glUniform1f(uRadius_, std::clamp(radius, 0.0f, std::min(px.w, px.h) * 0.5f));
  glUniform1f(uShade_, shade);
  glUniform1f(uClip_, clipWidth);
  rect(px);
}

void UiPainter::outline(const engine::Rect& px, const engine::Color& c, float radius, float width) {
  glUniform1i(uMode_, 1);
  glUniform4f(uColor_, c.r, c.g, c.b, c.a);
  glUniform1f(uRadius_, std::clamp(radius, 0.0f, std::min(px.w, px.h) * 0.5f));
  glUniform1f(uRing_, width);
  glUniform1f(uClip_, 1e9f);
  rect(px);
}

void UiPainter::picture(const engine::Rect& px, Picture pic, const engine::Color& tint, const engine::Color& accent,
                        float clipWidth) {
  glUniform1i(uMode_, 3);
  glUniform1i(uKind_, static_cast<int>(pic));
  glUniform4f(uColor_, tint.r, tint.g, tint.b, tint.a);
  glUniform3f(uAccent_, accent.r, accent.g, accent.b);
  glUniform1f(uClip_, clipWidth);
  rect(px);
}

void UiPainter::text(const engine::Rect& px, GLuint texture, const engine::Color& c) {
  glUniform1i(uMode_, 2);
  glUniform4f(uColor_, c.r, c.g, c.b, c.a);
  glUniform1f(uClip_, 1e9f);
  glBindTexture(GL_TEXTURE_2D, texture);
  rect(px);
}

}  // namespace backend
