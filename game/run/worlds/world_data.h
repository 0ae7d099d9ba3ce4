#pragma once
// WorldData: the look of a run of five levels (sky, fog, track and island
// materials, decoration strips, floors, attractions) and the segments its
// procedural levels are built from.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

class WorldData final : public engine::Asset {
 public:
  using Templates = std::vector<engine::Ref<engine::SceneObject>>;

  static void Describe(engine::TypeBuilder<WorldData>& t);

  /// A new asset holding the same values; `Source()` of the copy names this world
  /// (or this world's own source when it is itself a copy).
  std::shared_ptr<WorldData> CreateCopy() const;

  /// The authored world this one was copied from; itself for an authored world.
  /// World filters compare by it, so a reordered copy still matches its world.
  /// Authored worlds live for the whole process, so they outlive their copies.
  const WorldData& Source() const { return source_ ? *source_ : *this; }

  std::shared_ptr<engine::Material> skybox;
  bool useFog = false;
  engine::Color fogColor{1.0f};
  float fogStart = 0.0f;
  float fogEnd = 300.0f;  // also the cameras' far clip
  std::shared_ptr<engine::Material> pathMaterial;
  std::shared_ptr<engine::Material> islandMaterial;
  Templates pathEnvironments;  // strips carrying a WorldEnvironment
  Templates goalFloors;
  Templates crashFloors;
  Templates attractions;       // one at a stock gate
  Templates startAttractions;  // one at the end of the first segment
  Templates segments;          // this position's segments for procedural levels

 private:
  const WorldData* source_ = nullptr;
};
