#pragma once
// OpenGL ES 3 shader programs: compile, link, look up uniforms.
#include <GLES3/gl3.h>

#include <string>

namespace backend {

// Attribute slots shared by every program.
enum Attrib : GLuint { kAttribPosition = 0, kAttribNormal = 1, kAttribSide = 2, kAttribInstance = 3 };

// Compiles and links; on failure returns 0 and puts the compiler's words in `error`.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace backend
