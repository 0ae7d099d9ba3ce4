#pragma once
// The override records of the level generator. Paths are authored project
// paths ("Assets/Resources/Segments/Collect1.json"); the field name
// `overriden` is the one content uses.

#include <string>
#include <vector>

#include "engine/scene/reflection.h"

/// A whole-level replacement for variant levels.
struct FixedLevelOverride {
  static void Describe(engine::TypeBuilder<FixedLevelOverride>& t) {
    t.Field<&FixedLevelOverride::original>("original");
    t.Field<&FixedLevelOverride::overriden>("overriden");
  }

  std::string original;
  std::string overriden;  // empty: keep the original
};

/// A segment replacement.
struct SegmentOverride {
  static void Describe(engine::TypeBuilder<SegmentOverride>& t) {
    t.Field<&SegmentOverride::original>("original");
    t.Field<&SegmentOverride::overriden>("overriden");
  }

  std::string original;
  std::string overriden;
};

/// The segment replacements of one variant level.
struct RandomLevelOverrides {
  static void Describe(engine::TypeBuilder<RandomLevelOverrides>& t) {
    t.Field<&RandomLevelOverrides::levelNumber>("levelNumber");
    t.Field<&RandomLevelOverrides::segmentsOverrides>("segmentsOverrides");
  }

  int levelNumber = 0;
  std::vector<SegmentOverride> segmentsOverrides;
};
