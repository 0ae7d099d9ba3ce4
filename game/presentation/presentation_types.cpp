#include "game/presentation/presentation_types.h"

#include "engine/scene/reflection.h"
#include "game/presentation/effects/animation_offsetter.h"
#include "game/presentation/effects/mesh_replacer.h"
#include "game/presentation/music/music_manager.h"
#include "game/presentation/optimizers/disable_outline_lod.h"
#include "game/presentation/optimizers/distance_levels.h"
#include "game/presentation/rendering/adaptive_render_scale.h"

void RegisterPresentationTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<Vesk::BackgroundMusicGenerator::MusicManager>();
  registry.Add<AdaptiveRenderScale>();
  registry.Add<AnimationOffsetter>();
  registry.Add<MeshReplacer>();
  registry.Add<Optimizers::DisableOutlineLOD>();
  registry.Add<Optimizers::DistanceLevels>();
}
