/*
 * Maps a table's category name and item list to content fields.
 */
#include "engine/audio/audio_item_table.h"

namespace engine {

void AudioItemTable::Describe(TypeBuilder<AudioItemTable>& t) {
  t.Field<&AudioItemTable::category>("category");
  t.Field<&AudioItemTable::items>("items");
}

}  // namespace engine
