#pragma once
// LevelBase: the root component of a level, a chain of track segments under
// one scene object. Construction has two phases: the creation phase runs in the
// subclass's Awake (inside BuildLevel, before the runner exists); the
// first-frame phase runs in Start: the gates are handed the level number,
// Init(), then the goal segment is looked up. Both phases read only what the
// level was built for (LevelBuild) and its own fields.
//
// "The level's segments" always means the active Segment components under the
// level's scene object, in hierarchy order (a segment added at run time comes
// last).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/spline_computer.h"
#include "game/framework/utils/seeded_random.h"
#include "game/run/levels/level_build.h"

class Island;
class LevelGenerator;
class Segment;
class SegmentGoal;
class WorldData;

class LevelBase : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LevelBase>& t);

  /// What the level is built for; BuildLevel hands it over before the creation
  /// phase. A level switched on without it is built as level 1 outside a run,
  /// with no world and no tuning.
  void SetBuild(LevelBuild value) { build = std::move(value); }
  const LevelBuild& Build() const { return build; }

  /// The first-frame phase: the gates get the level number, Init(), then GoalSegment() is known.
  void Start() override;

  /// The shared first-frame construction: segment set-up with the level's world,
  /// the world look, chaining, junctions and dressing. Overrides call it as
  /// part of their own first-frame rules.
  virtual void Init();

  /// The goal segment found on the first frame; none before it or when the
  /// level has none.
  SegmentGoal* GoalSegment() const { return goalSegment.Get(); }
  /// True when the level's scene object carries a LevelBonus.
  bool IsBonusLevel() const;
  /// The spline of the first of the level's segments; none without segments.
  engine::SplineComputer* GetFirstSpline() const;
  /// The island of the goal segment's finish track when there is one, otherwise
  /// the first Island anywhere under the level; none when there is neither.
  Island* GetIsland() const;
  /// The level's active segments in hierarchy order.
  std::vector<Segment*> Segments() const;

  /// Chains the segments end to end from the origin: each one is placed at the
  /// pose of the previous spline's end and rebuilt.
  void PositionSegments();
  /// Puts a junction (the tuning's connection template) between every two
  /// consecutive segments. Without a connection template (logged) no junction is made.
  void ConnectSegments();
  /// Lays the world's dressing under a new "Environment" child of the level,
  /// drawn from a generator seeded with the level number. With no world
  /// only the empty "Environment" object is made.
  void AddEnvironment(const WorldData* world);

  std::shared_ptr<LevelGenerator> levelGenerator;
  bool useRandomVariations = false;

 protected:
  /// The seeded generator handed with the build; none (logged) without a level generator.
  PelkoBase::SeededRandom* GeneratorRandom();
  /// The root of the template at an authored project path; none, logged, when
  /// the path is empty, outside a resources folder or does not load.
  engine::Ref<engine::SceneObject> LoadTemplate(const std::string& projectPath) const;

 private:
  void HandGatesTheLevelNumber() const;
  void ApplyWorldLook(const WorldData* world) const;
  void HideSecondCheckpoint() const;
  void SwapInCityBuilderGoal();
  void PlaceAttractions(engine::SceneObject& root, const WorldData& world, const std::vector<Segment*>& segments,
                        PelkoBase::SeededRandom& random) const;
  void PlaceFloors(engine::SceneObject& root, const WorldData& world, const std::vector<Segment*>& segments,
                   PelkoBase::SeededRandom& random) const;
  void LayStrips(engine::SceneObject& root, const WorldData& world, const Segment& first,
                 PelkoBase::SeededRandom& random) const;

  LevelBuild build;
  engine::Ref<SegmentGoal> goalSegment;
};
