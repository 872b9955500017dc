// A shader program that does not build says which part failed, in the
// driver's words, and leaves no program behind.
#include <gtest/gtest.h>

#include <string>

#include "backend/gl_program.h"
#include "support/window_run.h"

namespace backend_test {
namespace {

using ShaderBuild = WindowTest;

constexpr const char* kVertex =
    "#version 300 es\nlayout(location = 0) in vec3 a_pos;\nout vec3 v_pos;\n"
    "void main() { v_pos = a_pos; gl_Position = vec4(a_pos, 1.0); }\n";
constexpr const char* kFragment =
    "#version 300 es\nprecision mediump float;\nin vec3 v_pos;\nout vec4 colour;\n"
    "void main() { colour = vec4(v_pos, 1.0); }\n";
constexpr const char* kBroken = "#version 300 es\nvoid main() { this is not a shader }\n";
// Compiles, but reads a varying no vertex shader writes: only the link fails.
constexpr const char* kUnfed =
    "#version 300 es\nprecision mediump float;\nin vec3 v_missing;\nout vec4 colour;\n"
    "void main() { colour = vec4(v_missing, 1.0); }\n";

TEST_F(ShaderBuild, NamesTheFailingPartAndGivesNoProgram) {
  OPEN_WINDOW_OR_SKIP();
  std::string error;
  const GLuint good = backend::buildProgram(kVertex, kFragment, error);
  EXPECT_NE(good, 0u);
  EXPECT_EQ(error, "");
  glDeleteProgram(good);

  const struct {
    const char *vertex, *fragment, *says;
  } cases[] = {
      {kBroken, kFragment, "vertex shader: "},
      {kVertex, kBroken, "fragment shader: "},
      {kBroken, kBroken, "vertex shader: "},
      {kVertex, kUnfed, "link: "},
  };
  for (const auto& c : cases) {
    error.clear();
    EXPECT_EQ(backend::buildProgram(c.vertex, c.fragment, error), 0u) << c.says;
    EXPECT_EQ(error.rfind(c.says, 0), 0u) << "said: " << error;
  }
}

}  // namespace
}  // namespace backend_test
