/*
 * Checks which world a level number gets under a given order text, and which gaps in the world
 * content are reported on loading. An order moves the look to another position while the segments
 * stay where they were, so WorldOrder marks both. A reordered world comes as a new copy that names
 * its authored world through Source; the default order hands out the authored one itself.
 * WorldContentCheck starts from complete worlds, spoils one thing at a time and counts the errors
 * from OnLoaded.
 */
#include "game/run/worlds/world_collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/runtime.h"
#include "game/run/worlds/world_environment.h"
#include "tests/support/log_capture.h"

namespace {

// Three authored worlds, each told apart by its fog start (1, 2, 3) and its own segment.
struct WorldOrder : testing::Test {
  engine::Runtime runtime;
  WorldCollection collection;
  std::vector<engine::SceneObject*> segments;

  void SetUp() override {
    for (int i = 1; i <= 3; ++i) {
      auto world = std::make_shared<WorldData>();
      world->fogStart = static_cast<float>(i);
      segments.push_back(&runtime.CreateObject("segment " + std::to_string(i)));
      // A segment object of its own per world lets LevelWorld find by pointer which position the
      // segments came from.
      world->segments = {engine::Ref<engine::SceneObject>(segments.back())};
      collection.worlds.push_back(world);
    }
  }

  // The look (fog start) and the segment number of the world a level gets.
  std::pair<int, int> LevelWorld(int levelNr, const char* order) {
    const auto world = collection.GetWorld(levelNr, order);
    // Stays 0 if no segment matches; no expected row contains 0, so a foreign segment fails the
    // comparison.
    int segment = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      if (world->segments.front().Get() == segments[i]) segment = static_cast<int>(i) + 1;
    }
    return {static_cast<int>(world->fogStart), segment};
  }
};

TEST_F(WorldOrder, LevelsTakeTheirWorldInFives) {
  struct Case {
    const char* order;
    int level;
    int look;
    int segment;
  };
  // The position is (level - 1) / 5 in whole numbers, wrapped by the number of usable entries.
  // Level 16 of three worlds gives 3, wrapped to 0, the first. With "3,2,1,3" level 11 gives
  // position 2: the third entry picks look 1, while the segments are those of world 3. With
  // "9,0,3" level 6 meets the entry 0, which names no world, so position 1 keeps its own look 2.
  const Case cases[] = {
      {"default", 1, 1, 1},       {"default", 5, 1, 1},  {"default", 6, 2, 2},
      {"default", 15, 3, 3},      {"default", 16, 1, 1},  // wraps after the last world
      {"2,1", 1, 2, 1},           {"2,1", 5, 2, 1},      {"2,1", 6, 1, 2},
      {"2,1", 11, 2, 1},                               // two entries: the order wraps after them
      {"3,2,1,3", 11, 1, 3},                           // entries past the number of worlds are dropped
      {"9,0,3", 1, 1, 1},         {"9,0,3", 6, 2, 2},  // out of range: own position
      {"99999999999,2", 1, 1, 1},                      // past 32 bits: own position
      {"2,,1", 1, 1, 1},          {"a,b", 6, 2, 2},      {",2", 1, 1, 1},  // not a list: authored order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "order " << c.order << " level " << c.level);
    EXPECT_EQ(LevelWorld(c.level, c.order), std::make_pair(c.look, c.segment));
  }
}

TEST_F(WorldOrder, DefaultOrderHandsOutTheAuthoredWorlds) {
  EXPECT_EQ(collection.GetWorld(1, "default"), collection.worlds[0]);
}

TEST_F(WorldOrder, ReorderedCopiesAreFreshAndLeaveTheAuthoredWorldsAlone) {
  const auto first = collection.GetWorld(1, "2,1");
  const auto again = collection.GetWorld(1, "2,1");
  // A reordered world can't be recognised by its pointer, as two equal requests give two objects.
  EXPECT_NE(first, again);
  EXPECT_NE(first, collection.worlds[1]);
  // The copy of world 2 carries the segments of world 1; writing them into the authored world
  // would show here.
  EXPECT_EQ(collection.worlds[1]->segments.front().Get(), segments[1]);
}

TEST_F(WorldOrder, CopiesNameTheAuthoredWorldTheyShow) {
  // World filters compare by source, so objects limited to world 2 still show in its copy.
  const auto copy = collection.GetWorld(1, "2,1");
  EXPECT_EQ(&copy->Source(), collection.worlds[1].get());
  EXPECT_EQ(&copy->CreateCopy()->Source(), collection.worlds[1].get());
  // An authored world is its own source, so sources can be compared without a special case.
  EXPECT_EQ(&collection.worlds[0]->Source(), collection.worlds[0].get());
}

TEST(WorldCollectionEmpty, GivesNoWorldInsteadOfDividingByZero) {
  WorldCollection collection;
  // The default order and a list are both tried, since either could wrap by a world count of zero.
  // The count of 2 below means one error per call.
  test_support::ExpectErrorLog("no world for level 3");
  EXPECT_EQ(collection.GetWorld(3, "default"), nullptr);
  test_support::ExpectErrorLog("no world for level 1");
  EXPECT_EQ(collection.GetWorld(1, "1,2"), nullptr);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error, "no world for level"), 2);
}

TEST(WorldCollectionRemote, WithoutRemoteConfigTheAuthoredOrderHolds) {
  engine::Runtime runtime;
  WorldCollection collection;
  collection.worlds = {std::make_shared<WorldData>(), std::make_shared<WorldData>()};
  // The call without an order text falls back to the authored order here, so level 6 gets position
  // 1.
  EXPECT_EQ(collection.GetWorld(6), collection.worlds[1]);
}

// A complete world whose strip is built in the runtime.
struct WorldContentCheck : testing::Test {
  engine::Runtime runtime;
  WorldCollection collection;

  // Builds content that passes the load check: the strip list needs an object with a
  // WorldEnvironment, while the plain floor will do for the other four lists.
  std::shared_ptr<WorldData> CompleteWorld() {
    auto world = std::make_shared<WorldData>();
    world->skybox = std::make_shared<engine::SkyMaterial>();
    world->pathMaterial = std::make_shared<engine::Material>();
    world->islandMaterial = std::make_shared<engine::Material>();
    engine::SceneObject& strip = runtime.CreateObject("strip");
    engine::SceneObject& end = runtime.CreateChild(strip, "end");
    end.GetTransform().SetLocalPosition({0, 0, 10});
    strip.AddComponent<WorldEnvironment>().end = engine::Ref<engine::SceneObject>(&end);
    engine::SceneObject& floor = runtime.CreateObject("floor");
    world->pathEnvironments = {engine::Ref<engine::SceneObject>(&strip)};
    world->goalFloors = world->crashFloors = world->attractions =
        world->startAttractions = {engine::Ref<engine::SceneObject>(&floor)};
    return world;
  }
};

TEST_F(WorldContentCheck, CompleteContentLoadsQuietly) {
  collection.worlds = {CompleteWorld()};
  collection.bonusWorld = CompleteWorld();
  collection.OnLoaded();
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_F(WorldContentCheck, EachFaultIsReported) {
  struct Case {
    const char* fault;
    void (*spoil)(WorldCollection&);
  };
  const Case cases[] = {
      {"no worlds", [](WorldCollection& c) { c.worlds.clear(); }},
      {"no bonus world", [](WorldCollection& c) { c.bonusWorld = nullptr; }},
      {"world 1 is missing", [](WorldCollection& c) { c.worlds[0] = nullptr; }},
      {"bonus world: no skybox", [](WorldCollection& c) { c.bonusWorld->skybox = nullptr; }},
      {"no path material", [](WorldCollection& c) { c.worlds[0]->pathMaterial = nullptr; }},
      {"no island material", [](WorldCollection& c) { c.worlds[0]->islandMaterial = nullptr; }},
      {"pathEnvironments is empty", [](WorldCollection& c) { c.worlds[0]->pathEnvironments.clear(); }},
      {"goalFloors is empty", [](WorldCollection& c) { c.worlds[0]->goalFloors.clear(); }},
      {"crashFloors is empty", [](WorldCollection& c) { c.worlds[0]->crashFloors.clear(); }},
      {"attractions is empty", [](WorldCollection& c) { c.worlds[0]->attractions.clear(); }},
      {"startAttractions is empty", [](WorldCollection& c) { c.worlds[0]->startAttractions.clear(); }},
      {"not a decoration strip", [](WorldCollection& c) { c.worlds[0]->pathEnvironments = c.worlds[0]->goalFloors; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // Fresh worlds per case keep an earlier fault from adding its error to this one.
    collection.worlds = {CompleteWorld()};
    collection.bonusWorld = CompleteWorld();
    c.spoil(collection);
    test_support::ClearLog();
    test_support::ExpectErrorLog(c.fault);
    collection.OnLoaded();
    // Exactly one error: a null world must be reported once, without further messages about its
    // fields. The strip case works because goalFloors holds an object without a WorldEnvironment.
    EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 1);
    EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Error, c.fault));
  }
}

}  // namespace
