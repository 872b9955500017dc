#include "backend/gl_program.h"

#include <algorithm>
#include <vector>

namespace backend {
namespace {

GLuint compile(GLenum type, const char* source) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

// What a shader that failed to compile says, or "" when it compiled.
std::string compileError(GLuint shader, GLenum type) {
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return {};
  char log[2048] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  return std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
}

// A program handed to the driver and not yet built.
struct Started {
  std::string vertexSource, fragmentSource;
  GLuint vertex = 0, fragment = 0, program = 0;
};
std::vector<Started>& started() {
  static std::vector<Started> list;
  return list;
}

Started begin(const char* vertexSource, const char* fragmentSource) {
  Started s{vertexSource, fragmentSource};
  s.vertex = compile(GL_VERTEX_SHADER, vertexSource);
  s.fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
  s.program = glCreateProgram();
  glAttachShader(s.program, s.vertex);
  glAttachShader(s.program, s.fragment);
  glBindAttribLocation(s.program, kAttribPosition, "a_pos");
  glBindAttribLocation(s.program, kAttribNormal, "a_nrm");
  glBindAttribLocation(s.program, kAttribSide, "a_side");
  glLinkProgram(s.program);
  return s;
}

// The started program of these sources, taken off the list, or a new one.
Started takeOrBegin(const char* vertexSource, const char* fragmentSource) {
  auto& list = started();
  const auto it = std::find_if(list.begin(), list.end(), [&](const Started& s) {
    return s.vertexSource == vertexSource && s.fragmentSource == fragmentSource;
  });
  if (it == list.end()) return begin(vertexSource, fragmentSource);
  Started s = std::move(*it);
  list.erase(it);
  return s;
}

}  // namespace

void startProgram(const char* vertexSource, const char* fragmentSource) {
  started().push_back(begin(vertexSource, fragmentSource));
}

void dropStartedPrograms() {
  for (const Started& s : started()) {
    glDeleteProgram(s.program);
    glDeleteShader(s.vertex);
    glDeleteShader(s.fragment);
  }
  started().clear();
}

// Each status asked for waits for the driver (in a browser, a round trip to
// its GPU process): only the link's is asked for, and the shaders' only when
// the link failed, to say which of them did.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
  const Started s = takeOrBegin(vertexSource, fragmentSource);
  const GLuint vs = s.vertex, fs = s.fragment;
  GLuint p = s.program;
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = compileError(vs, GL_VERTEX_SHADER);
    if (error.empty()) error = compileError(fs, GL_FRAGMENT_SHADER);
    if (error.empty()) {
      char log[2048] = {};
      glGetProgramInfoLog(p, sizeof log, nullptr, log);
      error = std::string("link: ") + log;
    }
    glDeleteProgram(p);
    p = 0;
  }
  glDeleteShader(vs);
  glDeleteShader(fs);
  return p;
}

}  // namespace backend
