/*
 * Spawns copies through an object pool and checks which copy comes back. A copy that was switched
 * off is placed and used again, a destroyed one is forgotten at once, and asking for a different
 * original starts the pool over. The fixture wraps the pool's Spawn and counts callback runs in
 * `created`, so the returned pointer, that count and the pool's size together tell a new copy from
 * a reused one.
 */
#include "engine/scene/object_pool.h"

#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

class ObjectPoolTest : public ::testing::Test {
 protected:
  // The callback runs for a newly made copy and not for a reused one, so `created` stays at 2 when
  // a third spawn gets the first copy back.
  SceneObject* Spawn(const engine::Ref<SceneObject>& original, Vec3 at) {
    return pool.Spawn(runtime, original, at, engine::Quat{1.0f, 0.0f, 0.0f, 0.0f}, [this](SceneObject&) { ++created; });
  }

  engine::Runtime runtime;
  engine::ObjectPool pool;
  int created = 0;
};

TEST_F(ObjectPoolTest, ACopyThatSwitchedItselfOffIsPlacedAndUsedAgain) {
  const engine::Ref<SceneObject> spark(&runtime.CreateObject("Spark"));
  SceneObject* first = Spawn(spark, {1, 0, 0});
  SceneObject* second = Spawn(spark, {2, 0, 0});  // the first is still on
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(created, 2);
  first->SetActive(false);
  EXPECT_EQ(Spawn(spark, {3, 0, 0}), first);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(first->GetTransform().Position(), Vec3(3, 0, 0));
  EXPECT_EQ(created, 2);
  EXPECT_EQ(pool.Size(), 2);
}

TEST_F(ObjectPoolTest, DestroyedCopiesAreDroppedAndReplaced) {
  const engine::Ref<SceneObject> spark(&runtime.CreateObject("Spark"));
  SceneObject* first = Spawn(spark, {});
  SceneObject* second = Spawn(spark, {});
  runtime.Destroy(*first);
  EXPECT_EQ(pool.Size(), 1);  // gone at once, before the end of the frame
  runtime.RunFrames(1);
  second->SetActive(false);
  EXPECT_EQ(Spawn(spark, {}), second);
  EXPECT_NE(Spawn(spark, {}), nullptr);  // every live copy is on: a new one
  EXPECT_EQ(created, 3);
  EXPECT_EQ(pool.Size(), 2);
}

// The switched-off spark copy must not be handed out as smoke. An empty original yields null
// without running the callback, which is why `created` ends at 2 after three spawns.
TEST_F(ObjectPoolTest, AnotherOriginalStartsAFreshPoolAndNoneGivesNothing) {
  const engine::Ref<SceneObject> spark(&runtime.CreateObject("Spark"));
  const engine::Ref<SceneObject> smoke(&runtime.CreateObject("Smoke"));
  SceneObject* sparkCopy = Spawn(spark, {});
  sparkCopy->SetActive(false);
  SceneObject* smokeCopy = Spawn(smoke, {});
  ASSERT_NE(smokeCopy, nullptr);
  EXPECT_NE(smokeCopy, sparkCopy);
  EXPECT_EQ(smokeCopy->Name().rfind("Smoke", 0), 0u);
  EXPECT_EQ(pool.Size(), 1);
  EXPECT_EQ(Spawn(engine::Ref<SceneObject>(), {}), nullptr);
  EXPECT_EQ(created, 2);
}

}  // namespace
