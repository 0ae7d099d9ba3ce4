#pragma once
// QualityLevelSettings: the project's quality levels, lowest first, each with
// its pipeline asset, and the level a run starts at.

#include <vector>

#include "engine/render/render_settings.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

class QualityLevelSettings final : public Asset {
 public:
  static void Describe(TypeBuilder<QualityLevelSettings>& t);

  /// Replaces the settings' levels and moves to startLevel (clamped).
  void ApplyTo(RenderSettings& settings) const;

  std::vector<RenderQuality> levels;
  int startLevel = 0;
};

}  // namespace engine
