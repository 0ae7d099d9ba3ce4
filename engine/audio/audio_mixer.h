#pragma once
// AudioMixer: authored mixer groups (a volume that the sources routed to the
// group share) and snapshots (target volumes for some groups that the kit moves
// to over a given time). The volumes at run time live in the audio kit.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

struct AudioMixerGroup {
  static void Describe(TypeBuilder<AudioMixerGroup>& t);

  std::string name;
  float volume = 1.0f;  // 0..1, the group's volume before any snapshot
};

struct AudioSnapshotVolume {
  static void Describe(TypeBuilder<AudioSnapshotVolume>& t);

  std::string group;
  float volume = 1.0f;  // 0..1
};

/// Groups the snapshot does not list keep their volume when it is applied.
struct AudioMixerSnapshot {
  static void Describe(TypeBuilder<AudioMixerSnapshot>& t);

  std::string name;
  std::vector<AudioSnapshotVolume> volumes;
};

class AudioMixer final : public Asset {
 public:
  static void Describe(TypeBuilder<AudioMixer>& t);

  /// The first group of that name, or nullptr.
  const AudioMixerGroup* FindGroup(std::string_view name) const;
  /// The first snapshot of that name, or nullptr.
  const AudioMixerSnapshot* FindSnapshot(std::string_view name) const;

  std::vector<AudioMixerGroup> groups;
  std::vector<AudioMixerSnapshot> snapshots;
};

}  // namespace engine
