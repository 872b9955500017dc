#pragma once
// OpenGL ES 3 shader programs: compile, link, look up uniforms.
#include <GLES3/gl3.h>

#include <string>

namespace backend {

// Attribute slots shared by every program.
enum Attrib : GLuint { kAttribPosition = 0, kAttribNormal = 1, kAttribSide = 2, kAttribInstance = 3 };

// Compiles and links; on failure returns 0 and puts the compiler's words in `error`.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

// Hands the driver a program's sources to compile and link while the caller
// goes on; a later buildProgram of the same sources takes it up and only
// waits for the link. Asking for any status waits for what was handed to the
// driver before it, so a start-up hands over all its programs first, builds
// them, and drops what it started and did not build (dropStartedPrograms),
// all on the one current context.
void startProgram(const char* vertexSource, const char* fragmentSource);
void dropStartedPrograms();

}  // namespace backend
