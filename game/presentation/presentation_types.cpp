/*
 * Enters the presentation components, music databases and outline settings in the engine's type
 * registry with one call.
 */
#include "game/presentation/presentation_types.h"

#include "engine/device/impact_player.h"
#include "engine/scene/reflection.h"
#include "game/presentation/ad_ducking.h"
#include "game/presentation/audio_sfx.h"
#include "game/presentation/audio_sfx_group.h"
#include "game/presentation/effects/animation_offsetter.h"
#include "game/presentation/effects/mesh_replacer.h"
#include "game/presentation/haptics/haptic_manager.h"
#include "game/presentation/music/audio_database.h"
#include "game/presentation/music/generated_tracks_database.h"
#include "game/presentation/music/music_manager.h"
#include "game/presentation/optimizers/disable_outline_lod.h"
#include "game/presentation/optimizers/distance_levels.h"
#include "game/presentation/rendering/adaptive_render_scale.h"

void RegisterPresentationTypes() {
  // The registry is taken by reference, so the additions below land in the one that
  // engine::Registry() hands out; a copy would be lost on return.
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<Vesk::BackgroundMusicGenerator::GeneratedTracksDatabase>();
  registry.Add<Vesk::BackgroundMusicGenerator::AudioDatabase>();
  registry.Add<Vesk::BackgroundMusicGenerator::MusicManager>();
  registry.Add<AdaptiveRenderScale>();
  registry.Add<AudioSfx>();
  registry.Add<AudioSfxGroup>();
  registry.Add<AdDucking>();
  registry.Add<HapticManager>();
  registry.Add<engine::ImpactPlayer>();
  registry.Add<AnimationOffsetter>();
  registry.Add<MeshReplacer>();
  // DistanceLevels holds a list of DisableOutlineLOD objects, one per level, so content that
  // describes the first also needs the second to be nameable.
  registry.Add<Optimizers::DisableOutlineLOD>();
  registry.Add<Optimizers::DistanceLevels>();
}
