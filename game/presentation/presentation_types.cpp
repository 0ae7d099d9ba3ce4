#include "game/presentation/presentation_types.h"

#include "engine/device/impact_player.h"
#include "engine/scene/reflection.h"
#include "game/presentation/haptics/haptic_manager.h"
#include "game/presentation/music/music_manager.h"
#include "game/presentation/rendering/adaptive_render_scale.h"

void RegisterPresentationTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<Vesk::BackgroundMusicGenerator::MusicManager>();
  registry.Add<AdaptiveRenderScale>();

  registry.Add<HapticManager>();
  registry.Add<engine::ImpactPlayer>();
}
