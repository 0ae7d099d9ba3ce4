/*
 * Binds authored groups and snapshots to content fields and finds them by name. Nothing here
 * changes a volume: a snapshot only lists group names with their targets.
 */
#include "engine/audio/audio_mixer.h"

namespace engine {

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& t) {
  t.Field<&AudioMixerGroup::name>("name");
  t.Field<&AudioMixerGroup::volume>("volume").Range(0, 1);
}

void AudioSnapshotVolume::Describe(TypeBuilder<AudioSnapshotVolume>& t) {
  t.Field<&AudioSnapshotVolume::group>("group");
  t.Field<&AudioSnapshotVolume::volume>("volume").Range(0, 1);
}

void AudioMixerSnapshot::Describe(TypeBuilder<AudioMixerSnapshot>& t) {
  t.Field<&AudioMixerSnapshot::name>("name");
  t.Field<&AudioMixerSnapshot::volumes>("volumes");
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& t) {
  t.Field<&AudioMixer::groups>("groups");
  t.Field<&AudioMixer::snapshots>("snapshots");
}

// Names are not checked for duplicates, so a second group of the same name is never returned. The
// pointer refers into groups and is valid only until that vector changes.
const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (const AudioMixerGroup& group : groups) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

const AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
  for (const AudioMixerSnapshot& snapshot : snapshots) {
    if (snapshot.name == name) return &snapshot;
  }
  return nullptr;
}

}  // namespace engine
