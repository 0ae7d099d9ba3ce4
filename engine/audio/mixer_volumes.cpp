/*
 * Keeps the current volume of each mixer group as a ramp and lets snapshots retarget those ramps.
 * Add resolves the group names in a snapshot to indices once, TransitionTo starts the ramps the
 * snapshot lists, and Step moves them; Volume reads a ramp wherever it stands. Lookups are linear
 * scans by name.
 */
#include "engine/audio/mixer_volumes.h"

#include "engine/audio/volume.h"
#include "engine/core/log.h"

namespace engine {

void MixerVolumes::Add(const AudioMixer& mixer) {
  if (!added_.insert(&mixer).second) return;
  // Groups go in before snapshots, so a snapshot can name groups of its own mixer as well as those
  // of mixers added earlier.
  for (const AudioMixerGroup& group : mixer.groups) {
    if (FindGroup(group.name)) {
      Log::Warning("Audio: mixer group \"{}\" is defined twice; the first one is kept", group.name);
      continue;
    }
    groups_.push_back({group.name, LinearRamp(ClampVolume(group.volume))});
  }
  for (const AudioMixerSnapshot& snapshot : mixer.snapshots) {
    if (FindSnapshot(snapshot.name)) {
      Log::Warning("Audio: mixer snapshot \"{}\" is defined twice; the first one is kept", snapshot.name);
      continue;
    }
    Snapshot added{snapshot.name, {}};
    for (const AudioSnapshotVolume& target : snapshot.volumes) {
      const Group* group = FindGroup(target.group);
      if (!group) {
        Log::Warning("Audio: snapshot \"{}\" names the unknown mixer group \"{}\"", snapshot.name, target.group);
        continue;
      }
      // Stored as an index, not a pointer, because groups_ may reallocate when a later mixer is
      // added; groups are only appended, so the index stays valid.
      added.targets.push_back({static_cast<std::size_t>(group - groups_.data()), ClampVolume(target.volume)});
    }
    snapshots_.push_back(std::move(added));
  }
}

bool MixerVolumes::HasGroup(std::string_view name) const { return FindGroup(name) != nullptr; }

bool MixerVolumes::HasSnapshot(std::string_view name) const { return FindSnapshot(name) != nullptr; }

float MixerVolumes::Volume(std::string_view group) const {
  const Group* found = group.empty() ? nullptr : FindGroup(group);
  return found ? found->volume.value : 1.0f;
}

bool MixerVolumes::TransitionTo(std::string_view snapshot, float seconds) {
  const Snapshot* found = FindSnapshot(snapshot);
  if (!found) {
    Log::Warning("Audio: no mixer snapshot named \"{}\"", snapshot);
    return false;
  }
  // Groups the snapshot does not list keep their volume or the transition they are in.
  for (const Target& target : found->targets) groups_[target.group].volume.Start(target.volume, seconds);
  return true;
}

void MixerVolumes::Step(float realSeconds) {
  for (Group& group : groups_) group.volume.Step(realSeconds);
}

MixerVolumes::Group* MixerVolumes::FindGroup(std::string_view name) {
  for (Group& group : groups_) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

const MixerVolumes::Group* MixerVolumes::FindGroup(std::string_view name) const {
  // The non-const overload changes nothing, so both can share its search.
  return const_cast<MixerVolumes*>(this)->FindGroup(name);
}

const MixerVolumes::Snapshot* MixerVolumes::FindSnapshot(std::string_view name) const {
  for (const Snapshot& snapshot : snapshots_) {
    if (snapshot.name == name) return &snapshot;
  }
  return nullptr;
}

}  // namespace engine
