/*
 * Lists the fields of a shake preset for reflection, each under its own member name, which is the
 * name content uses.
 */
#include "game/framework/camera_shake/shake_config.h"

namespace PelkoBase {

void ShakeConfig::Describe(engine::TypeBuilder<ShakeConfig>& t) {
  t.Field<&ShakeConfig::key>("key");
  t.Field<&ShakeConfig::fullDuration>("fullDuration");
  t.Field<&ShakeConfig::fullStrength>("fullStrength");
  t.Field<&ShakeConfig::vibrato>("vibrato");
  t.Field<&ShakeConfig::randomness>("randomness");
  t.Field<&ShakeConfig::fadeOut>("fadeOut");
}

}  // namespace PelkoBase
