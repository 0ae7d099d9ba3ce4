/*
 * Describes the quality levels for reflection and hands them to RenderSettings.
 */
#include "engine/render/quality_level_settings.h"

namespace engine {

void QualityLevelSettings::Describe(TypeBuilder<QualityLevelSettings>& t) {
  t.Field<&QualityLevelSettings::levels>("levels");
  t.Field<&QualityLevelSettings::startLevel>("startLevel").Range(0, 31);
}

void QualityLevelSettings::ApplyTo(RenderSettings& settings) const {
  // The levels go first, since SetQualityLevel clamps startLevel to whichever list is in place.
  settings.SetQualityLevels(levels);
  settings.SetQualityLevel(startLevel);
}

}  // namespace engine
