/*
 * Registers the vibration kind names and the authored fields for reflection, with strength limited
 * to 0 to 1 and milliseconds to 1 to 1000.
 */
#include "engine/device/impact_player.h"

namespace engine {

EnumInfo EnumNames<VibrationKind>::Make() {
  return {{{"LightImpact", 0}, {"MediumImpact", 1}, {"HeavyImpact", 2}, {"Buzz", 3}}};
}

void ImpactPlayer::Describe(TypeBuilder<ImpactPlayer>& t) {
  t.Field<&ImpactPlayer::kind>("kind");
  t.Field<&ImpactPlayer::strength>("strength").Range(0.0, 1.0);
  t.Field<&ImpactPlayer::milliseconds>("milliseconds").Range(1, 1000);
}

}  // namespace engine
