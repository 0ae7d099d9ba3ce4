/*
 * Registers the track list and each track's members with the engine's reflection under string
 * names, separate from the C++ identifiers, so renaming a member need not change its registered
 * name.
 */
#include "game/presentation/music/generated_tracks_database.h"

namespace Vesk::BackgroundMusicGenerator {

void GeneratedTracksDatabase::Track::Describe(engine::TypeBuilder<Track>& t) {
  t.Field<&Track::Id>("Id");
  t.Field<&Track::Prompt>("Prompt");
  t.Field<&Track::AudioClip>("AudioClip");
  t.Field<&Track::MusicPlacement>("MusicPlacement");
  t.Field<&Track::GeneratedDate>("GeneratedDate");
}

void GeneratedTracksDatabase::Describe(engine::TypeBuilder<GeneratedTracksDatabase>& t) {
  t.Field<&GeneratedTracksDatabase::Database>("Database");
}

}  // namespace Vesk::BackgroundMusicGenerator
