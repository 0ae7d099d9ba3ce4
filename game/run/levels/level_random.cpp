#include "game/run/levels/level_random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/app/config/remote_config.h"
#include "game/framework/utils/asset_path.h"
#include "game/framework/utils/global_random.h"
#include "game/framework/utils/list_extensions.h"
#include "game/framework/utils/misc_math.h"
#include "game/run/levels/level_generator.h"
#include "game/run/segments/segment.h"
#include "game/run/worlds/world_data.h"
#include "game/track/collectibles/key.h"
#include "game/track/stocks/segment_invest.h"
#include "game/track/stocks/stock_manager.h"

namespace {

// The heading's yaw in degrees, folded into (-180, 180].
float HeadingAngle(engine::Quat heading) {
  // The yaw is 0 along +z and positive toward +x. Negative values are lifted by 360 before the
  // fold: -30 becomes 330 and comes back as -30.
  const engine::Vec3 forward = heading * engine::kForward;
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  return PelkoBase::MiscMath::GetShortAngle(yaw < 0.0f ? yaw + 360.0f : yaw);
}

// The numbers from..to-1 in ascending order.
std::vector<int> Ascending(int from, int to) {
  std::vector<int> numbers(static_cast<std::size_t>(std::max(0, to - from)));
  std::iota(numbers.begin(), numbers.end(), from);
  return numbers;
}

bool Contains(const std::vector<int>& numbers, int value) { return std::ranges::find(numbers, value) != numbers.end(); }

std::vector<StockPair> FilteredPairs(const StockManager& catalogue, const RemoteConfig& remote) {
  std::vector<StockPair> pairs = catalogue.Stocks();
  std::erase_if(pairs, [&remote](const StockPair& pair) {
    return (!remote.MoreStocks() && pair.group != StockGroup::Base) ||
           (!remote.Update3Stocks() && pair.group == StockGroup::Update_03);
  });
  return pairs;
}

}  // namespace

// A world lists its segments as templates; the one drawn goes through the level
// generator by the project path it was loaded from, so a variant level's
// segment overrides apply to it as to the collect segments. None, without a
// draw, when the world has no segments.
engine::Ref<engine::SceneObject> LevelRandom::WorldSegment(const WorldData* world,
                                                           PelkoBase::SeededRandom& random) const {
  if (!world || world->segments.empty()) return {};
  const engine::Ref<engine::SceneObject> drawn = PelkoBase::ListExtensions::GetRandom(world->segments, random);
  const std::string path = drawn ? engine::Resources::Of(GetRuntime()).TemplatePath(*drawn) : std::string();
  if (path.empty()) return drawn;  // not from a file: no override names it
  return levelGenerator->GetSegmentForLevel(Build().number,
                                            std::string(AssetPath::ASSETS_FOLDER_NAME) + "Resources/" + path + ".json");
}

engine::Ref<engine::SceneObject> LevelRandom::CollectSegment(const std::vector<std::string>& names,
                                                             PelkoBase::SeededRandom& random) const {
  if (names.empty()) {
    engine::Log::Error("LevelRandom \"{}\": the level generator has no collect segments", Owner().Name());
    return {};
  }
  return levelGenerator->GetSegmentForLevel(Build().number, PelkoBase::ListExtensions::GetRandom(names, random));
}

void LevelRandom::Describe(engine::TypeBuilder<LevelRandom>& t) {
  t.Base<LevelBase>();
  t.Field<&LevelRandom::maxAngle>("maxAngle");
}

void LevelRandom::Awake() {
  useRandomVariations = true;
  if (PelkoBase::SeededRandom* random = GeneratorRandom()) Assemble(*random);
}

// Shuffles the candidate slots and keeps the front of each list. Investment slots are chosen first
// and never include slot 0; world slots come from what is left, slot 0 included. Wishes beyond the
// free slots are cut. For 6 slots with 2 investment and 2 world, slots 1 to 5 are shuffled and,
// say, 4 and 2 kept; two of 0, 1, 3 and 5 become World and the other two stay Normal.
std::vector<LevelRandom::SegmentType> LevelRandom::DrawSlots(int slotCount, int investCount, int worldCount,
                                                             PelkoBase::SeededRandom& random) {
  std::vector<int> investCandidates = Ascending(1, slotCount);
  PelkoBase::ListExtensions::Shuffle(investCandidates, random);
  investCandidates.resize(std::min(investCandidates.size(), static_cast<std::size_t>(std::max(0, investCount))));

  std::vector<int> worldCandidates;
  for (int slot : Ascending(0, slotCount)) {
    if (!Contains(investCandidates, slot)) worldCandidates.push_back(slot);
  }
  PelkoBase::ListExtensions::Shuffle(worldCandidates, random);
  worldCandidates.resize(std::min(worldCandidates.size(), static_cast<std::size_t>(std::max(0, worldCount))));

  std::vector<SegmentType> slots(static_cast<std::size_t>(std::max(0, slotCount)), SegmentType::Normal);
  for (int slot : worldCandidates) slots[static_cast<std::size_t>(slot)] = SegmentType::World;
  for (int slot : investCandidates) slots[static_cast<std::size_t>(slot)] = SegmentType::Invest;
  return slots;
}

void LevelRandom::Assemble(PelkoBase::SeededRandom& random) {
  engine::Runtime& runtime = GetRuntime();
  const engine::InstantiateParams atOrigin{.parent = &Owner(), .worldPose = true};
  if (const engine::Ref<engine::SceneObject> start = LoadTemplate(levelGenerator->startSegment)) {
    runtime.Instantiate(*start, atOrigin);
  }

  engine::Quat heading{1.0f, 0.0f, 0.0f, 0.0f};
  const int worldCount = random.Next(0, 3);
  const int plainCount = random.Next(4, 6);
  const int investCount = random.Next(1, 3);
  const std::vector<SegmentType> slots = DrawSlots(plainCount + worldCount, investCount, worldCount, random);

  const WorldData* world = Build().world.get();
  const std::vector<std::string> collectSegments = levelGenerator->CollectSegments();
  std::vector<SegmentInvest*> investSegments;
  for (SegmentType slot : slots) {
    if (slot == SegmentType::Invest) {
      // No draw: the heading does not change.
      if (const engine::Ref<engine::SceneObject> invest = LoadTemplate(levelGenerator->investSegment)) {
        engine::SceneObject& made = runtime.Instantiate(*invest, atOrigin);
        if (SegmentInvest* segment = made.GetComponent<SegmentInvest>()) investSegments.push_back(segment);
      }
      continue;
    }
    const engine::Ref<engine::SceneObject> segmentTemplate =
        slot == SegmentType::World ? WorldSegment(world, random) : CollectSegment(collectSegments, random);
    if (segmentTemplate) heading = CreateSegment(*segmentTemplate, heading);
  }

  const RemoteConfig& remote = RemoteConfig::Of(runtime);
  const std::string& goalPath = remote.UseCityBuilder()        ? levelGenerator->goalSegmentNoIsland
                                : remote.UseFourStepsForGoal() ? levelGenerator->goal4StepsSegment
                                                               : levelGenerator->goalSegment;
  if (const engine::Ref<engine::SceneObject> goal = LoadTemplate(goalPath)) {
    runtime.Instantiate(*goal, atOrigin);
  }
  SetStocks(investSegments);
}

engine::Quat LevelRandom::CreateSegment(const engine::SceneObject& segmentTemplate, engine::Quat heading) {
  engine::SceneObject& made = GetRuntime().Instantiate(segmentTemplate, {.parent = &Owner(), .worldPose = true});
  Segment* segment = made.GetComponent<Segment>();
  PelkoBase::SeededRandom* random = GeneratorRandom();
  if (!segment || !segment->Spline() || !random) {
    engine::Log::Error("LevelRandom \"{}\": \"{}\" is not a segment with a spline", Owner().Name(), made.Name());
    return heading;
  }
  // Reads the end direction of the spline as designed, so this must come before Mirror; negating x
  // gives the mirrored direction. With heading 30 and a 20 degree bend toward +x, the designed
  // layout ends at 50 and the mirrored one at 10, so a maxAngle of 45 allows only the mirrored
  // one.
  const engine::Vec3 forward = segment->Spline()->Evaluate(1.0).forward;
  const engine::Quat designed = heading * engine::LookRotation(forward, engine::kUp);
  const engine::Quat mirrored =
      heading * engine::LookRotation(engine::Vec3(-forward.x, forward.y, forward.z), engine::kUp);

  const float designedOff = std::abs(HeadingAngle(designed));
  const float mirroredOff = std::abs(HeadingAngle(mirrored));
  std::vector<Layout> allowed;
  if (designedOff < maxAngle) allowed.push_back(Layout::Design);
  if (mirroredOff < maxAngle) allowed.push_back(Layout::Mirror);
  // When neither layout is below the limit the smaller deviation wins, and a tie goes to Mirror.
  // Heading 10 with a 60 degree bend gives 70 and -50, so the segment is mirrored although 50 is
  // still past 45.
  if (allowed.empty()) allowed.push_back(designedOff < mirroredOff ? Layout::Design : Layout::Mirror);

  if (PelkoBase::ListExtensions::GetRandom(allowed, *random) == Layout::Design) return designed;
  segment->Mirror();
  return mirrored;
}

void LevelRandom::SetStocks(const std::vector<SegmentInvest*>& investSegments) {
  if (investSegments.empty()) return;
  const StockManager* catalogue = levelGenerator ? levelGenerator->StockManager() : nullptr;
  PelkoBase::SeededRandom* random = GeneratorRandom();
  if (!catalogue || !random) {
    engine::Log::Warning("LevelRandom \"{}\": no stock catalogue; the gates keep their stocks", Owner().Name());
    return;
  }
  std::vector<StockPair> pairs = FilteredPairs(*catalogue, RemoteConfig::Of(GetRuntime()));
  PelkoBase::ListExtensions::Shuffle(pairs);

  const int gateCount = static_cast<int>(investSegments.size());
  const bool dealChoice = catalogue->UseChoices() && StockManager::IsChoiceLevel(Build().number);
  const int choiceGate = dealChoice ? random->Next(0, gateCount - 1) : -1;
  const int plainGates = gateCount - (dealChoice ? 1 : 0);
  if (pairs.empty() && plainGates > 0) {
    engine::Log::Warning("LevelRandom \"{}\": no stock pair for its {} gate(s); they keep their stocks", Owner().Name(),
                         plainGates);
  } else if (static_cast<int>(pairs.size()) < plainGates) {
    engine::Log::Warning("LevelRandom \"{}\": {} stock pair(s) for {} gates; pairs are reused in order", Owner().Name(),
                         pairs.size(), plainGates);
  }

  std::size_t next = 0;
  for (int gate = 0; gate < gateCount; ++gate) {
    StockPair pair;
    ChoiceType type = ChoiceType::Stock;
    if (gate == choiceGate) {
      pair = catalogue->GetRandomChoicePair(random);
      type = ChoiceType::Choice;
    } else {
      if (pairs.empty()) continue;
      pair = pairs[next++ % pairs.size()];
    }
    std::vector<std::shared_ptr<StockData>> stocks{pair.good, PelkoBase::ListExtensions::GetRandom(pair.bads, *random)};
    PelkoBase::ListExtensions::Shuffle(stocks, *random);
    investSegments[static_cast<std::size_t>(gate)]->SetStocks(stocks[0], stocks[1], type);
  }
}

void LevelRandom::Init() {
  LevelBase::Init();
  KeepOneKey();
}

// Called after the base Init, so it counts the keys present once the shared construction is done.
// The whole object carrying a surplus key is destroyed, not just the component.
void LevelRandom::KeepOneKey() {
  std::vector<Key*> keys;
  Owner().GetComponentsInChildren(keys);
  if (keys.empty()) return;
  const int kept = PelkoBase::GlobalRandom().Range(0, static_cast<int>(keys.size()));
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
    if (i != kept) GetRuntime().Destroy(keys[static_cast<std::size_t>(i)]->Owner());
  }
}
