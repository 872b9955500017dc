#include "backend/reduced_motion.h"

#include <emscripten.h>

namespace {
// The page's own answer, read once at start.
// clang-format off
EM_JS(int, slapduel_prefers_reduced_motion, (), {
  return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
});
// clang-format on
}  // namespace

namespace backend {

bool systemPrefersReducedMotion() { return slapduel_prefers_reduced_motion() == 1; }

}  // namespace backend
