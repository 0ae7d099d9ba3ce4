/*
 * Maps a level number to a level template and a segment path to the segment template used on that
 * level. GetLevelFab reseeds the generator, has LevelCandidates list the possible paths, best
 * first, and returns the first one that loads. GetSegmentForLevel resolves a replacement name
 * through SegmentName and falls back to the original path. Remote settings are read anew at each
 * call, so a changed configuration takes effect at the next lookup. The result of LevelRandom()
 * depends on the last GetLevelFab call, so that call must come before the generator is copied for
 * a level.
 */
#include "game/run/levels/level_generator.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/index_math.h"
#include "game/framework/utils/asset_path.h"
#include "game/run/levels/level_list_format.h"

namespace {

// None without a word for a path outside a resources folder; none, logged by
// the loader, when nothing loads there.
engine::Ref<engine::SceneObject> LoadTemplateRoot(const std::string& projectPath) {
  const std::string resourcesPath = AssetPath::ConvertToResourcesPath(projectPath);
  if (resourcesPath.empty()) return {};
  // An asset is not part of a scene and has no owner to ask for the runtime, so the current one is
  // used.
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) {
    engine::Log::Error("LevelGenerator: no runtime to load \"{}\"", projectPath);
    return {};
  }
  return engine::Resources::Of(*runtime).LoadTemplate(resourcesPath);
}

// Level numbers come from the save file; the product must not overflow.
int Seed(int level, int factor) { return static_cast<std::int32_t>(static_cast<std::int64_t>(level) * factor); }

}  // namespace

void LevelGenerator::Describe(engine::TypeBuilder<LevelGenerator>& t) {
  t.Field<&LevelGenerator::levels>("levels");
  t.Field<&LevelGenerator::levelRandom>("levelRandom");
  t.Field<&LevelGenerator::levelBonus>("levelBonus");
  t.Field<&LevelGenerator::levelOverrides>("levelOverrides");
  t.Field<&LevelGenerator::startSegment>("startSegment");
  t.Field<&LevelGenerator::goalSegment>("goalSegment");
  t.Field<&LevelGenerator::goalSegmentNoIsland>("goalSegmentNoIsland");
  t.Field<&LevelGenerator::goal4StepsSegment>("goal4StepsSegment");
  t.Field<&LevelGenerator::investSegment>("investSegment");
  t.Field<&LevelGenerator::collectSegments>("collectSegments");
  t.Field<&LevelGenerator::jumpSegments>("jumpSegments");
  t.Field<&LevelGenerator::randomLevelOverrides>("randomLevelOverrides");
  t.Field<&LevelGenerator::globalSegmentsOverrides>("globalSegmentsOverrides");
  t.Field<&LevelGenerator::stockManager>("stockManager");
}

engine::Ref<engine::SceneObject> LevelGenerator::GetLevelFab(int levelNr, LevelType levelType) {
  // Reseeding comes before loading, so the generator restarts for this level even when no template
  // loads. Level 5, for example, gets seed 5 * 21 = 105.
  random = PelkoBase::SeededRandom(Seed(levelNr, LEVEL_SEED_FACTOR));

  engine::Ref<engine::SceneObject> level;
  const std::vector<std::string> candidates = LevelCandidates(levelNr, levelType);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    level = LoadTemplateRoot(candidates[i]);
    if (level) break;
    if (i + 1 < candidates.size()) {
      engine::Log::Error("LevelGenerator: level template \"{}\" did not load; trying \"{}\"", candidates[i],
                         candidates[i + 1]);
    } else {
      engine::Log::Error("LevelGenerator: no level template loads for level {}", levelNr);
    }
  }
  if (candidates.empty()) engine::Log::Error("LevelGenerator: no level template is set for level {}", levelNr);

  // Drawn from a separate generator, so it takes nothing from the level's own sequence. Level 5
  // uses seed 5 * 43 = 215, and the result is 0 or 1.
  goldDiggerModelIndex = PelkoBase::SeededRandom(Seed(levelNr, GOLD_DIGGER_SEED_FACTOR)).Next(2);
  return level;
}

std::vector<std::string> LevelGenerator::LevelCandidates(int levelNr, LevelType levelType) const {
  std::vector<std::string> candidates;
  const auto add = [&candidates](const std::string& path) {
    // Keeps the first occurrence of a path, so a template that failed to load is not tried a
    // second time under another role.
    if (!path.empty() && std::find(candidates.begin(), candidates.end(), path) == candidates.end()) {
      candidates.push_back(path);
    }
  };
  if (levelType == LevelType::Bonus) {
    add(levelBonus);
    add(levelRandom);
    return candidates;
  }
  const std::vector<std::string> list = GetLevels();
  const int count = static_cast<int>(list.size());
  // The empty-list test is needed for numbers of 0 or below, which are not greater than a count of
  // 0 and would otherwise index an empty list.
  if (levelNr > count || count == 0) {
    add(levelRandom);
    return candidates;
  }
  // From here the index lies between 0 and count - 1: with ten levels, number 3 reads entry 2, and
  // 0 or -4 read entry 0.
  const std::string& original = list[WrapIndex(static_cast<std::int64_t>(std::max(levelNr, 1)) - 1, count)];
  if (IsVariantLevel(levelNr)) {
    // Overrides are matched by the authored path, not by the level number, so they follow a level
    // when the remote order moves it. The replacement is added before the original, which stays as
    // its fallback.
    const auto entry = std::find_if(levelOverrides.begin(), levelOverrides.end(),
                                    [&original](const FixedLevelOverride& o) { return o.original == original; });
    if (entry != levelOverrides.end()) add(entry->overriden);
  }
  add(original);
  add(levelRandom);
  return candidates;
}

std::vector<std::string> LevelGenerator::GetLevels() const {
  const RemoteConfig* config = RemoteConfig::Instance();
  if (!config) return levels;
  const std::optional<std::vector<int>> order =
      LevelListFormat::LevelOrder(config->LevelsList(), static_cast<int>(levels.size()));
  // No order at all means the authored list. An order that is present but empty is used as it is,
  // and each normal level then becomes procedural.
  if (!order) return levels;
  std::vector<std::string> ordered;
  ordered.reserve(order->size());
  // Order numbers count from 1, and this relies on LevelOrder returning only numbers within the
  // authored list. With levels a, b, c the order 3, 1 gives c, a; the list then has two entries,
  // so level 3 is procedural.
  for (int number : *order) ordered.push_back(levels[number - 1]);
  return ordered;
}

std::vector<int> LevelGenerator::GetLevelsVariants() const {
  const RemoteConfig* config = RemoteConfig::Instance();
  return config ? LevelListFormat::LevelNumbers(config->LevelsVariants()) : std::vector<int>{};
}

bool LevelGenerator::IsVariantLevel(int levelNumber) const {
  const RemoteConfig* config = RemoteConfig::Instance();
  // The switch and the list are separate settings: a listed number has no effect while the switch
  // is off.
  if (!config || !config->UseLevelsVariants()) return false;
  const std::vector<int> variants = GetLevelsVariants();
  return std::find(variants.begin(), variants.end(), levelNumber) != variants.end();
}

std::string LevelGenerator::SegmentName(int levelNumber, const std::string& originalSegment) const {
  // Both kinds of segment override apply to variant levels only, the global ones included.
  if (!IsVariantLevel(levelNumber)) return originalSegment;
  const auto global =
      std::find_if(globalSegmentsOverrides.begin(), globalSegmentsOverrides.end(),
                   [&originalSegment](const SegmentOverride& o) { return o.original == originalSegment; });
  // An empty global replacement keeps the original, and still hides the per-level ones.
  if (global != globalSegmentsOverrides.end()) return global->overriden.empty() ? originalSegment : global->overriden;
  // The first entry with this level number decides; a later entry for the same number is not
  // consulted.
  const auto level =
      std::find_if(randomLevelOverrides.begin(), randomLevelOverrides.end(),
                   [levelNumber](const RandomLevelOverrides& o) { return o.levelNumber == levelNumber; });
  if (level == randomLevelOverrides.end()) return originalSegment;
  const auto entry =
      std::find_if(level->segmentsOverrides.begin(), level->segmentsOverrides.end(),
                   [&originalSegment](const SegmentOverride& o) { return o.original == originalSegment; });
  if (entry == level->segmentsOverrides.end() || entry->overriden.empty()) return originalSegment;
  return entry->overriden;
}

engine::Ref<engine::SceneObject> LevelGenerator::GetSegmentForLevel(int levelNumber,
                                                                    const std::string& originalSegment) const {
  const std::string name = SegmentName(levelNumber, originalSegment);
  // Without an override the path is loaded once, so a failure is not reported as a broken
  // override.
  if (name == originalSegment) return LoadTemplateRoot(originalSegment);
  if (engine::Ref<engine::SceneObject> segment = LoadTemplateRoot(name)) return segment;
  engine::Log::Error("LevelGenerator: segment override \"{}\" of \"{}\" did not load; using the original", name,
                     originalSegment);
  return LoadTemplateRoot(originalSegment);
}

std::vector<std::string> LevelGenerator::CollectSegments() const {
  std::vector<std::string> segments = collectSegments;
  const RemoteConfig* config = RemoteConfig::Instance();
  // Jump segments are appended to a copy, so the authored list stays unchanged and the collect
  // segments keep their indices whether the switch is on or off.
  if (config && config->UseJumpSegments()) segments.insert(segments.end(), jumpSegments.begin(), jumpSegments.end());
  return segments;
}
