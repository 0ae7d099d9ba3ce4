/*
 * Adds the music manager and the adaptive render scale to the engine's type registry, before
 * content can name them.
 */
#include "game/presentation/presentation_types.h"

#include "engine/scene/reflection.h"
#include "game/presentation/music/music_manager.h"
#include "game/presentation/rendering/adaptive_render_scale.h"

void RegisterPresentationTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<Vesk::BackgroundMusicGenerator::MusicManager>();
  registry.Add<AdaptiveRenderScale>();
}
