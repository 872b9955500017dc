#include "backend/gl_program.h"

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

}  // namespace

// Each status asked for waits for the driver (in a browser, a round trip to
// its GPU process): only the link's is asked for, and the shaders' only when
// the link failed, to say which of them did.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glBindAttribLocation(p, kAttribPosition, "a_pos");
  glBindAttribLocation(p, kAttribNormal, "a_nrm");
  glBindAttribLocation(p, kAttribSide, "a_side");
  glLinkProgram(p);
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
