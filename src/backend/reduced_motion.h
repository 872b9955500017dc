#pragma once
// Whether the system asks apps for less motion: the browser's
// prefers-reduced-motion media query; a desktop window has no such question
// to ask, so it answers no. The app tells the engine's device before the
// player's settings load, where it becomes "Reduce motion"'s default.

namespace backend {

bool systemPrefersReducedMotion();

}  // namespace backend
