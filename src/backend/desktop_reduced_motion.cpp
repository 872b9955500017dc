/*
 * Reports no system wish for reduced motion on the desktop.
 */
#include "backend/reduced_motion.h"

namespace backend {

bool systemPrefersReducedMotion() { return false; }

}  // namespace backend
