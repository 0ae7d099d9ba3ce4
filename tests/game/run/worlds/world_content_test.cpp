/*
 * Loads the shipped world collection through the engine's resources and checks it as content. The
 * load must log no error, and the regular worlds and the bonus world then go through one loop that
 * checks sky, fog range and path strips. ASSERT lines guard the pointers that later lines
 * dereference.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "game/game_types.h"
#include "game/run/worlds/world_collection.h"
#include "game/run/worlds/world_environment.h"
#include "tests/support/log_capture.h"
#include "tests/support/shipped_content.h"

namespace {

TEST(WorldContent, TheGameWorldsLoadCompleteAndDistinct) {
  RegisterGameTypes();  // the worlds' segment lists bring in segment templates
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(test_support::ShippedContentFolder());

  const auto collection = resources.Load<WorldCollection>("Worlds/Worlds");
  ASSERT_TRUE(collection);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);  // the load check found nothing
  ASSERT_GE(collection->worlds.size(), 3u);
  ASSERT_TRUE(collection->GetBonusWorld());

  std::set<const engine::Material*> skies;
  // A copy, since the loaded collection is const. A bonus world that also stood in `worlds` would
  // be counted twice here and fail the size comparison at the end.
  auto all = collection->worlds;
  all.push_back(collection->GetBonusWorld());
  for (const auto& world : all) {
    ASSERT_TRUE(world);
    SCOPED_TRACE(world->ResourcePath());
    EXPECT_TRUE(dynamic_cast<const engine::SkyMaterial*>(world->skybox.get()));
    // Compared by address: two worlds that share one loaded material add a single entry.
    skies.insert(world->skybox.get());
    EXPECT_LT(world->fogStart, world->fogEnd);
    for (const auto& strip : world->pathEnvironments) {
      ASSERT_TRUE(strip);
      const WorldEnvironment* environment = strip->GetComponent<WorldEnvironment>();
      ASSERT_TRUE(environment) << strip->Name();
      EXPECT_TRUE(environment->IsValidStrip());
      EXPECT_GT(strip->ChildCount(), 1u) << strip->Name();  // decorations besides the end
    }
  }
  EXPECT_EQ(skies.size(), all.size());  // every world has its own sky
}

}  // namespace
