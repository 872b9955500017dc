/*
 * Checks the whole text by hand against a small decimal grammar, then lets strtod compute the
 * value.
 */
#include "app/decimal_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {

bool readDecimal(const std::string& text, double& out) {
  std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
  const std::size_t mantissa = i;
  bool digits = false, point = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] >= '0' && text[i] <= '9')
      digits = true;
    else if (text[i] == '.' && !point)
      point = true;
    else
      return false;
  }
  // Refuses texts such as "-", "." or "e5", whose mantissa holds no digit.
  if (!digits || i == mantissa) return false;
  if (i < text.size()) {  // the exponent: a sign, then digits
    std::size_t e = i + 1;
    if (e < text.size() && (text[e] == '-' || text[e] == '+')) ++e;
    if (e == text.size()) return false;
    for (; e < text.size(); ++e)
      if (text[e] < '0' || text[e] > '9') return false;
  }
  // strtod leaves errno alone on success, so an ERANGE from an earlier call must be cleared first.
  // A refusal, such as for "1e400", leaves out untouched.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace app
