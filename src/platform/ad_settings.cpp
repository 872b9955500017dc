/*
 * Holds one process-wide AdSettings, at its struct defaults until setContentAdSettings replaces
 * the whole value.
 */
#include "platform/ad_settings.h"

namespace platform {
namespace {
AdSettings& stored() {
  static AdSettings s;
  return s;
}
}  // namespace

void setContentAdSettings(const AdSettings& settings) { stored() = settings; }
const AdSettings& contentAdSettings() { return stored(); }

}  // namespace platform
