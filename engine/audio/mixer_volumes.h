#pragma once
// MixerVolumes: the run-time volumes of the mixer groups the audio kit knows and
// the snapshot transitions moving them. Transitions run on real time, so music
// keeps fading while the game is paused at time scale 0.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/linear_ramp.h"

namespace engine {

class MixerVolumes {
 public:
  /// Adds the mixer's groups and snapshots. Adding the same mixer again does
  /// nothing; a name another mixer already gave keeps its first definition (logged).
  void Add(const AudioMixer& mixer);

  bool HasGroup(std::string_view name) const;
  bool HasSnapshot(std::string_view name) const;
  /// Current volume of the group; 1 for "" (no group) and for an unknown group.
  float Volume(std::string_view group) const;

  /// Moves the snapshot's groups from their current volumes to the snapshot's
  /// over `seconds` (at once when seconds <= 0), replacing any transition in
  /// progress for those groups. False (logged) when there is no such snapshot.
  bool TransitionTo(std::string_view snapshot, float seconds);

  void Step(float realSeconds);

 private:
  struct Group {
    std::string name;
    LinearRamp volume;
  };
  struct Target {
    std::size_t group;
    float volume;
  };
  struct Snapshot {
    std::string name;
    std::vector<Target> targets;
  };

  Group* FindGroup(std::string_view name);
  const Group* FindGroup(std::string_view name) const;
  const Snapshot* FindSnapshot(std::string_view name) const;

  std::unordered_set<const AudioMixer*> added_;
  std::vector<Group> groups_;
  std::vector<Snapshot> snapshots_;
};

}  // namespace engine
