/*
 * Reads the stretch of track ahead of the runner and scores a row of sideways slots, so that a bot
 * can steer for the best one. Each test puts trigger boxes on a straight track, runs a frame and
 * reads from a chosen distance. Harm lowers the slots it covers, money raises them, and a gate is
 * reported apart from the scores.
 */
#include "game/player/autoplay/track_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/physics/physics_world.h"
#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "game/app/main/layers.h"
#include "game/track/stocks/segment_invest.h"
#include "tests/game/player/trigger_box.h"

namespace {

// Half the width the slots cover: they run from -2 to 2.
constexpr float MAX_X = 2.0f;

// A straight track along +z from the origin, 40 units long.
struct TrackReaderTest : testing::Test {
  TrackReaderTest() {
    spline = &runtime.CreateObject("Track").AddComponent<engine::SplineComputer>();
    spline->SetType(engine::SplineType::Linear);
    // With the track along z, a box's x is its sideways offset and its z its distance, so the
    // tests can place things without converting.
    spline->SetPoints({{.position = {0, 0, 0}}, {.position = {0, 0, 40}}});
  }

  engine::SceneObject& Box(int layer, engine::Vec3 at, engine::Vec3 size = {0.6f, 1.0f, 0.6f},
                           engine::SceneObject* parent = nullptr) {
    return player_test::MakeTriggerBox(runtime, layer, at, size, parent);
  }

  TrackAhead Read(float fromZ) {
    // A frame has to pass between making or destroying boxes and reading, so that the physics
    // world is up to date.
    runtime.Frame(1.0 / 60.0);
    // The reader takes the place on the spline as a fraction: z 10 of 40 is 0.25.
    return reader.Read(engine::PhysicsWorld::Of(runtime), spline, fromZ / 40.0, MAX_X);
  }

  static int Best(const TrackAhead& ahead) {
    // On a tie max_element returns the first, so equal scores give the leftmost slot.
    return static_cast<int>(
        std::distance(ahead.score.begin(), std::max_element(ahead.score.begin(), ahead.score.end())));
  }

  engine::Runtime runtime;
  engine::SplineComputer* spline = nullptr;
  TrackReader reader;
};

TEST_F(TrackReaderTest, SlotsSpanTheRunnersRange) {
  const TrackAhead ahead = Read(0.0f);
  EXPECT_FLOAT_EQ(ahead.offset.front(), -MAX_X);
  EXPECT_FLOAT_EQ(ahead.offset.back(), MAX_X);
  // Zero in the middle needs an odd number of slots, so that going straight on is a choice of its
  // own.
  EXPECT_FLOAT_EQ(ahead.offset[TrackAhead::SLOTS / 2], 0.0f);
  for (float score : ahead.score) EXPECT_FLOAT_EQ(score, 0.0f) << "an empty track";
}

TEST_F(TrackReaderTest, HarmScoresAgainstItsSlotsAndMoneyForThem) {
  const struct {
    const char* name;
    int layer;
    bool harm;
  } cases[] = {
      {"obstacle", Layers::ObstacleTrigger, true},
      {"enemy", Layers::EnemyTrigger, true},
      {"red floor", Layers::RedFloor, true},
      {"wall", Layers::WallTrigger, true},
      {"negative", Layers::NegativeTrigger, true},
      {"money", Layers::MoneyTrigger, false},
      {"multiplier", Layers::MultiplierTrigger, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& thing = Box(c.layer, {1.5f, 0.5f, 6.0f});
    const TrackAhead ahead = Read(0.0f);
    // Slots lie 0.5 apart, so one in from either end is 1.5 from the middle: 2 - 0.5.
    const float right = ahead.score[TrackAhead::SLOTS - 2];  // offset 1.5
    const float left = ahead.score[1];                       // offset -1.5
    // The opposite slot must stay at exactly 0: a thing on one side may not colour the whole row.
    EXPECT_FLOAT_EQ(left, 0.0f);
    if (c.harm) {
      EXPECT_LT(right, 0.0f);
    } else {
      EXPECT_GT(right, 0.0f);
    }
    // Removed so that the next case scores its own box alone; harm left behind would mix with the
    // money cases.
    runtime.Destroy(thing);
  }
}

TEST_F(TrackReaderTest, WhatIsBehindOrBeyondTheLookaheadIsNotSeen) {
  Box(Layers::ObstacleTrigger, {0.0f, 0.5f, 8.0f});
  // The first box is 2 units behind the reading point at z 10, this one 4 units past the
  // lookahead. Both margins exceed the boxes' depth of 0.6, so neither reaches into range by its
  // edge.
  Box(Layers::ObstacleTrigger, {0.0f, 0.5f, 10.0f + TrackReader::LOOKAHEAD + 4.0f});
  const TrackAhead ahead = Read(10.0f);
  for (float score : ahead.score) EXPECT_FLOAT_EQ(score, 0.0f);
}

TEST_F(TrackReaderTest, AnObstacleInTheMiddleWithMoneyBesideItMakesTheMoneySlotBest) {
  Box(Layers::ObstacleTrigger, {0.0f, 0.5f, 7.0f}, {1.2f, 1.0f, 0.6f});
  Box(Layers::MoneyTrigger, {-1.5f, 0.5f, 7.0f});
  const TrackAhead ahead = Read(0.0f);
  EXPECT_LT(ahead.score[TrackAhead::SLOTS / 2], 0.0f);
  // Money must win over the slots that are merely empty too, not just over the blocked middle.
  EXPECT_FLOAT_EQ(ahead.offset[Best(ahead)], -1.5f);
}

TEST_F(TrackReaderTest, AGateAheadIsReportedWithItsInvestment) {
  engine::SceneObject& segment = runtime.CreateObject("Invest");
  SegmentInvest& invest = segment.AddComponent<SegmentInvest>();
  engine::SceneObject& gate = runtime.CreateChild(segment, SegmentInvest::GATE_NAME);
  // The trigger hangs below the gate object, which is itself a child of the segment, so the reader
  // has to get from the box that it hits to the SegmentInvest above it.
  Box(Layers::GateTrigger, {0.0f, 0.5f, 9.0f}, {4.0f, 2.0f, 0.4f}, &gate);
  const TrackAhead ahead = Read(0.0f);
  EXPECT_EQ(ahead.gate, &invest);
  // The distance runs to the middle of the gate: with a depth of 0.4, measuring to its front face
  // would miss 9 by far more than the tolerance.
  EXPECT_NEAR(ahead.gateDistance, 9.0f, 0.01f);
  for (float score : ahead.score) EXPECT_FLOAT_EQ(score, 0.0f) << "a gate is no harm";
}

}  // namespace
