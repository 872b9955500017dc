#pragma once
// Numbers typed on the command line or in a driver script, read the same way
// in every build (the browser's standard library cannot read floating-point
// text with std::from_chars).
#include <string>

namespace app {

// A whole decimal text as a double: an optional minus sign, digits with at
// most one point, an optional exponent ("4", "-1.5", "2e1", ".5"). No spaces,
// plus sign, hexadecimal, infinity or NaN; false for anything else or a value
// out of a double's range.
bool readDecimal(const std::string& text, double& out);

}  // namespace app
