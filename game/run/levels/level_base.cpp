/*
 * Turns a level's active segments into a joined, dressed track on its first frame. Start hands out
 * the level number, runs Init and then looks up the goal. Init first settles which segments are
 * active, then chains them spline end to spline start, adds junctions and lays the world's
 * scenery. Most steps ask for Segments() afresh, so switching an object off or instantiating one
 * changes what the following steps see. Gameplay draws use the generator inside the build, while
 * the dressing has one of its own.
 */
#include "game/run/levels/level_base.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/render_environment.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/app/config/remote_config.h"
#include "game/app/tuning/level_vars.h"
#include "game/framework/utils/asset_path.h"
#include "game/framework/utils/list_extensions.h"
#include "game/run/levels/level_bonus.h"
#include "game/run/levels/level_generator.h"
#include "game/run/segments/only_in_worlds.h"
#include "game/run/segments/segment.h"
#include "game/run/segments/segment_connection.h"
#include "game/run/segments/segment_goal.h"
#include "game/run/segments/segment_island.h"
#include "game/run/worlds/path_dressing.h"
#include "game/run/worlds/world_data.h"
#include "game/track/goal/level_win.h"
#include "game/track/island/island.h"
#include "game/track/stocks/gate.h"
#include "game/track/stocks/segment_invest.h"

namespace {

constexpr float FLOOR_DROP = 0.5f;  // floors sit just under the track

template <class T>
std::vector<T*> ComponentsUnder(const engine::SceneObject& root) {
  std::vector<T*> found;
  root.GetComponentsInChildren(found);
  return found;
}

// A pick from a template list with the dressing generator; none for a missing entry.
const engine::SceneObject* PickTemplate(const WorldData::Templates& templates, PelkoBase::SeededRandom& random) {
  const engine::Ref<engine::SceneObject> picked = PelkoBase::ListExtensions::GetRandom(templates, random);
  if (!picked) engine::Log::Warning("Level dressing: a world lists a template that does not exist");
  return picked.Get();
}

void PlaceUnder(engine::SceneObject& parent, const engine::SceneObject* original, engine::Vec3 position,
                engine::Quat rotation) {
  if (!original) return;
  parent.GetRuntime().Instantiate(*original,
                                  {.parent = &parent, .worldPose = true, .position = position, .rotation = rotation});
}

}  // namespace

void LevelBase::Describe(engine::TypeBuilder<LevelBase>& t) {
  t.Field<&LevelBase::levelGenerator>("levelGenerator");
  t.Field<&LevelBase::useRandomVariations>("useRandomVariations");
}

void LevelBase::Start() {
  HandGatesTheLevelNumber();
  Init();
  // Looked up after Init because Init may switch the authored goal off and instantiate another.
  // Code that runs during Init therefore still gets none from GoalSegment().
  goalSegment = engine::Ref<SegmentGoal>(Owner().GetComponentInChildren<SegmentGoal>());
}

bool LevelBase::IsBonusLevel() const { return Owner().GetComponent<LevelBonus>() != nullptr; }

std::vector<Segment*> LevelBase::Segments() const { return ComponentsUnder<Segment>(Owner()); }

engine::SplineComputer* LevelBase::GetFirstSpline() const {
  const std::vector<Segment*> segments = Segments();
  return segments.empty() ? nullptr : segments.front()->Spline();
}

Island* LevelBase::GetIsland() const {
  // Before the first frame GoalSegment() is none, so the search under the level decides the
  // result.
  if (const SegmentGoal* goal = GoalSegment()) {
    if (const LevelWin* win = goal->LevelWin(); win && win->Island()) return win->Island();
  }
  return Owner().GetComponentInChildren<Island>();
}

PelkoBase::SeededRandom* LevelBase::GeneratorRandom() {
  if (!levelGenerator) {
    engine::Log::Error("Level \"{}\" has no level generator", Owner().Name());
    return nullptr;
  }
  // Points into this level's own build, so each draw advances the level's copy of the generator
  // and not the one held by levelGenerator. The pointer is valid only as long as the level.
  return &build.random;
}

engine::Ref<engine::SceneObject> LevelBase::LoadTemplate(const std::string& projectPath) const {
  const std::string resourcePath = AssetPath::ConvertToResourcesPath(projectPath);
  if (resourcePath.empty()) {
    engine::Log::Error("Level: no template at \"{}\"", projectPath);
    return {};
  }
  return engine::Resources::Of(GetRuntime()).LoadTemplate(resourcePath);
}

// Gates under switched-off variants get it too: a variant may be switched on later.
void LevelBase::HandGatesTheLevelNumber() const {
  std::vector<Gate*> gates;
  Owner().GetComponentsInChildren(gates, true);
  for (Gate* gate : gates) gate->SetLevelNumber(build.number);
  std::vector<SegmentInvest*> investSegments;
  Owner().GetComponentsInChildren(investSegments, true);
  for (SegmentInvest* segment : investSegments) segment->SetLevelNumber(build.number);
}

void LevelBase::Init() {
  // Without random variations a null generator goes to every Segment::Init, and a missing level
  // generator is not logged here.
  PelkoBase::SeededRandom* random = useRandomVariations ? GeneratorRandom() : nullptr;
  const std::shared_ptr<WorldData>& world = build.world;
  ApplyWorldLook(world.get());
  HideSecondCheckpoint();
  // The goal swap precedes segment set-up, so the segments it switches off are not initialised and
  // the goal it adds is.
  SwapInCityBuilderGoal();
  for (Segment* segment : Segments()) segment->Init(world.get(), random);
  // The filters run before positioning, so a segment switched off here leaves no gap in the chain.
  // The lookup finds active filters only, so an object that was already off is not switched on.
  for (OnlyInWorlds* filter : ComponentsUnder<OnlyInWorlds>(Owner())) {
    filter->Owner().SetActive(filter->ExistsInWorld(world.get()));
  }
  PositionSegments();
  // Junctions are placed at the segments' final positions and the dressing samples their splines,
  // so both steps must follow PositionSegments.
  ConnectSegments();
  AddEnvironment(world.get());
}

void LevelBase::ApplyWorldLook(const WorldData* world) const {
  engine::RenderEnvironment& environment = engine::RenderEnvironment::Of(GetRuntime());
  environment.sky = world ? world->skybox : nullptr;
  environment.fogEnabled = world && RemoteConfig::Of(GetRuntime()).UseFog() && world->useFog;
  // With fog off, the colour and distances keep their previous values; only the enabled flag and
  // the sky are written.
  if (!environment.fogEnabled || !world) return;
  environment.fogColor = world->fogColor;
  environment.fogStart = world->fogStart;
  environment.fogEnd = world->fogEnd;
}

void LevelBase::HideSecondCheckpoint() const {
  const std::vector<Segment*> segments = Segments();
  if (segments.size() < 2) {
    engine::Log::Warning("Level \"{}\" has {} active segment(s); a level needs at least two", Owner().Name(),
                         segments.size());
    return;
  }
  // Index 1 counts active segments only: if the authored second segment was cut, the third one
  // loses its checkpoint instead.
  segments[1]->HideCheckpoint();
}

void LevelBase::SwapInCityBuilderGoal() {
  // An empty build type also differs from Normal, so a level built outside a run leaves here.
  if (!RemoteConfig::Of(GetRuntime()).UseCityBuilder() || build.type != LevelType::Normal) return;
  for (Segment* segment : Segments()) {
    if (!segment->Owner().GetComponent<SegmentGoal>()) continue;
    segment->Owner().SetActive(false);
    const engine::Ref<engine::SceneObject> goal =
        levelGenerator ? LoadTemplate(levelGenerator->goalSegmentNoIsland) : engine::Ref<engine::SceneObject>{};
    // The new goal becomes the last child of the level, and so the last segment in the chain,
    // wherever the old goal stood.
    if (goal) GetRuntime().Instantiate(*goal, {.parent = &Owner(), .worldPose = true});
    break;
  }
  // The list is read again because the loop above changed which segments are active. Only the
  // first island segment is switched off.
  for (Segment* segment : Segments()) {
    if (!segment->Owner().GetComponent<SegmentIsland>()) continue;
    segment->Owner().SetActive(false);
    break;
  }
}

void LevelBase::PositionSegments() {
  engine::Vec3 position{0.0f};
  engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  for (Segment* segment : Segments()) {
    // The order matters: the pose is set, the spline is rebuilt from it, and only then is its end
    // sampled for the next segment. For example, if the first segment ends at (0, 0, 30), the
    // second starts there with the rotation of that end. Sampling before the rebuild would chain
    // from an outdated curve.
    segment->Owner().GetTransform().SetPose(position, rotation);
    segment->RebuildImmediate();
    const engine::SplineComputer* spline = segment->Spline();
    if (!spline) {
      engine::Log::Error("Segment \"{}\" has no spline; the next segment starts where it stands",
                         segment->Owner().Name());
      continue;
    }
    const engine::SplineSample end = spline->Evaluate(1.0);
    position = end.position;
    rotation = end.Rotation();
  }
}

void LevelBase::ConnectSegments() {
  const std::vector<Segment*> segments = Segments();
  if (segments.size() < 2) return;
  const engine::SceneObject* connection = build.tuning ? build.tuning->connection.Get() : nullptr;
  if (!connection) {
    engine::Log::Error("Level \"{}\": no connection template; the segments are not joined", Owner().Name());
    return;
  }
  // Each pass joins a segment to its successor, so four segments give three junctions, at the
  // starts of the second, third and fourth.
  for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
    const engine::Vec3 at = segments[i + 1]->Owner().GetTransform().Position();
    engine::SceneObject& junction =
        GetRuntime().Instantiate(*connection, {.parent = &Owner(), .worldPose = true, .position = at});
    SegmentConnection* joint = junction.GetComponent<SegmentConnection>();
    if (!joint) {
      engine::Log::Error("Connection template \"{}\" has no SegmentConnection", connection->Name());
      // Each junction comes from the same template, so the remaining ones would lack the component
      // too.
      return;
    }
    joint->Connect(segments[i]->Spline(), segments[i + 1]->Spline());
  }
}

void LevelBase::AddEnvironment(const WorldData* world) {
  // Seeded apart from the build's generator, so the number of draws made for gates or variations
  // does not change the scenery.
  PelkoBase::SeededRandom random(build.number);
  engine::SceneObject& root = GetRuntime().CreateChild(Owner(), "Environment");
  if (!world) return;
  const std::vector<Segment*> segments = Segments();
  if (segments.empty()) return;
  // The picks are drawn in this order, so a level number always gets the same dressing.
  PlaceAttractions(root, *world, segments, random);
  PlaceFloors(root, *world, segments, random);
  LayStrips(root, *world, *segments.front(), random);
}

void LevelBase::PlaceAttractions(engine::SceneObject& root, const WorldData& world,
                                 const std::vector<Segment*>& segments, PelkoBase::SeededRandom& random) const {
  // The start attraction stands where the first segment ends. An empty list skips its pick, so
  // filling one in can change the later picks of the same level.
  if (const engine::SplineComputer* first = segments.front()->Spline(); first && !world.startAttractions.empty()) {
    const engine::SplineSample end = first->Evaluate(1.0);
    PlaceUnder(root, PickTemplate(world.startAttractions, random), end.position, end.Rotation());
  }
  std::vector<const SegmentInvest*> invests;
  for (const Segment* segment : segments) {
    if (const SegmentInvest* invest = segment->Owner().GetComponent<SegmentInvest>()) invests.push_back(invest);
  }
  if (!world.attractions.empty() && !invests.empty()) {
    // The investment segment is picked before the template, and at most one gate in the level gets
    // an attraction.
    const SegmentInvest* invest = PelkoBase::ListExtensions::GetRandom(invests, random);
    PlaceUnder(root, PickTemplate(world.attractions, random), invest->GatePosition(), invest->GateRotation());
  }
}

void LevelBase::PlaceFloors(engine::SceneObject& root, const WorldData& world, const std::vector<Segment*>& segments,
                            PelkoBase::SeededRandom& random) const {
  const auto placeUnder = [&root, &random](const WorldData::Templates& floors, const Segment& segment) {
    const engine::Transform& pose = segment.Owner().GetTransform();
    // The drop is along the world's vertical axis even for a tilted segment: a segment at height 2
    // gets its floor at 1.5.
    PlaceUnder(root, PickTemplate(floors, random), pose.Position() - engine::Vec3(0.0f, FLOOR_DROP, 0.0f),
               pose.Rotation());
  };
  // The goal floor goes under whichever segment is last, without checking that it is a goal. The
  // caller guarantees that the list is not empty.
  if (!world.goalFloors.empty()) placeUnder(world.goalFloors, *segments.back());
  if (world.crashFloors.empty()) return;
  for (const Segment* segment : segments) {
    if (segment->HasDownWardSlope()) placeUnder(world.crashFloors, *segment);
  }
}

void LevelBase::LayStrips(engine::SceneObject& root, const WorldData& world, const Segment& first,
                          PelkoBase::SeededRandom& random) const {
  engine::SplineComputer* firstSpline = first.Spline();
  if (world.pathEnvironments.empty() || !firstSpline) return;
  // Searches directly because goalSegment is not set until Init has returned.
  const SegmentGoal* goal = Owner().GetComponentInChildren<SegmentGoal>();
  const Segment* goalTrack = goal ? goal->Owner().GetComponent<Segment>() : nullptr;
  // Without a goal the strips run to the end of the last segment.
  const engine::SplineComputer* endSpline = goalTrack ? goalTrack->Spline() : nullptr;
  PathDressing::Lay(GetRuntime(), root, world, firstSpline, endSpline, random,
                    [](const engine::SplineComputer& spline) {
                      return spline.Owner().GetComponentInParent<SegmentIsland>(true) != nullptr;
                    });
}
