#pragma once
// LevelGenerator: the data asset that picks the level template for a level
// number (remote level order, variant overrides, procedural template past the
// list, bonus level), supplies segment templates with their overrides, and
// holds the seeded generator the level being built draws from.
//
// Templates are named by project paths and loaded through AssetPath's
// conversion. A template that does not load falls back, with an error line:
// a level to its original path, then to the procedural template; a segment
// override to the original segment.
//
// Remote settings are read from RemoteConfig::Instance() at every call; with
// none, the authored order holds and variants and jump segments are off.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/app/main/level_type.h"
#include "game/framework/utils/seeded_random.h"
#include "game/run/levels/level_overrides.h"
#include "game/track/stocks/stock_manager.h"

class LevelGenerator final : public engine::Asset {
 public:
  static constexpr int LEVEL_SEED_FACTOR = 21;
  static constexpr int GOLD_DIGGER_SEED_FACTOR = 43;

  static void Describe(engine::TypeBuilder<LevelGenerator>& t);

  /// Reseeds LevelRandom and GoldDiggerModelIndex from levelNr, then loads the
  /// level template's root: the bonus level, the remote-ordered list entry levelNr (counted from
  /// 1; numbers below 1 take the first) with its variant override, or the
  /// procedural level past the list. None when no candidate loads.
  engine::Ref<engine::SceneObject> GetLevelFab(int levelNr, LevelType levelType);

  /// The authored level paths in the remote order.
  std::vector<std::string> GetLevels() const;
  /// The level numbers that take variant overrides.
  std::vector<int> GetLevelsVariants() const;

  /// The root of the segment template for originalSegment on that level, its
  /// overrides applied; none when neither the override nor the original loads.
  engine::Ref<engine::SceneObject> GetSegmentForLevel(int levelNumber, const std::string& originalSegment) const;

  /// collectSegments, then jumpSegments when the remote switch is on; a new list each time.
  std::vector<std::string> CollectSegments() const;

  /// The generator for the level of the last GetLevelFab (seeded with 0
  /// before the first); the builder hands a copy to the level (LevelBuild).
  PelkoBase::SeededRandom& LevelRandom() { return random; }
  /// 0 or 1, drawn at every GetLevelFab (0 before the first).
  int GoldDiggerModelIndex() const { return goldDiggerModelIndex; }
  /// The stock catalogue; none when the content sets none.
  ::StockManager* StockManager() const { return stockManager.get(); }

  // Authored fields: project paths.
  std::vector<std::string> levels;  // play order
  std::string levelRandom;          // procedural level
  std::string levelBonus;
  std::vector<FixedLevelOverride> levelOverrides;
  std::string startSegment;
  std::string goalSegment;          // with island
  std::string goalSegmentNoIsland;  // used with the city builder
  std::string goal4StepsSegment;
  std::string investSegment;
  std::vector<std::string> collectSegments;
  std::vector<std::string> jumpSegments;
  std::vector<RandomLevelOverrides> randomLevelOverrides;
  std::vector<SegmentOverride> globalSegmentsOverrides;
  std::shared_ptr<::StockManager> stockManager;

 private:
  // The paths to try for a level, best first, without repeats or empty ones.
  std::vector<std::string> LevelCandidates(int levelNr, LevelType levelType) const;
  std::string SegmentName(int levelNumber, const std::string& originalSegment) const;
  bool IsVariantLevel(int levelNumber) const;

  PelkoBase::SeededRandom random{0};
  int goldDiggerModelIndex = 0;
};
