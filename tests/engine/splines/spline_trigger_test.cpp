/*
 * Checks when followers fire the triggers placed along a spline: by direction, on arrival, across
 * a loop's seam, when disabled, and after a handler destroys the follower. Each test puts triggers
 * on a spline through AddGroup, moves a follower by running frames or by SetPercent, and compares
 * the strings collected in crossings. The order of those strings matters as much as their number,
 * since it shows the order of firing within one move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/splines/node.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "tests/engine/splines/spline_test_support.h"

namespace {

using engine::Runtime;
using engine::SplineComputer;
using engine::SplineFollower;
using engine::SplineTracer;
using engine::SplineTrigger;
using engine::SplineTriggerGroup;
using engine::SplineTriggerType;
using engine::SplineType;
using spline_test::MakeLine;
using spline_test::MakeSpline;
using spline_test::PointsAt;
using Crossings = std::vector<std::string>;

constexpr double FRAME = 1.0 / 60.0;

struct SplinesTriggers : testing::Test {
  Runtime runtime;
  Crossings crossings;

  // Adds a group of triggers that write "<name><+ or -><percent of the crosser>" to `crossings`.
  void AddGroup(SplineComputer& spline, std::vector<SplineTrigger> triggers, bool enabled = true) {
    // Listeners are attached to the triggers stored in the spline, after the push, because those
    // are the ones that fire.
    spline.TriggerGroups().push_back({"group", enabled, std::move(triggers)});
    for (SplineTrigger& trigger : spline.TriggerGroups().back().triggers) {
      trigger.onCross.AddListener([this, name = trigger.name](SplineTracer& user) {
        // The cast relies on these tests moving nothing but followers. The sign comes from the
        // follow speed, not from the movement itself, so a test that moves by SetPercent has to
        // set a speed to get a "-".
        const auto& follower = static_cast<SplineFollower&>(user);
        crossings.push_back(name + (follower.FollowSpeed() >= 0 ? "+" : "-"));
      });
    }
  }

  SplineFollower& AddFollower(SplineComputer& spline, float speed, double percent = 0.0) {
    return spline_test::AddFollower(runtime, spline, speed, percent);
  }
};

TEST_F(SplinesTriggers, FireOnceWhenCrossedInTheirDirections) {
  struct Case {
    SplineTriggerType type;
    Crossings expected;  // over a run to the end and back
  };
  const std::vector<Case> cases = {
      {SplineTriggerType::Forward, {"t+"}},
      {SplineTriggerType::Backward, {"t-"}},
      {SplineTriggerType::Double, {"t+", "t-"}},
  };
  for (const Case& c : cases) {
    // The runtime is shared by the cases, so the record is emptied; followers of earlier cases are
    // back at the start of their own lines by now.
    crossings.clear();
    SplineComputer& line = MakeLine(runtime, 10);
    AddGroup(line, {{.name = "t", .percent = 0.5, .type = c.type}});
    SplineFollower& follower = AddFollower(line, 10);
    // 90 frames are 1.5 seconds, or 15 units at speed 10, more than the 10-unit line needs.
    runtime.RunFrames(90, FRAME);  // to the end, then sits there
    follower.SetFollowSpeed(-10);
    runtime.RunFrames(90, FRAME);  // back to the start
    EXPECT_EQ(crossings, c.expected) << static_cast<int>(c.type);
  }
}

TEST_F(SplinesTriggers, ArrivingFiresAndLeavingDoesNot) {
  SplineComputer& line = MakeLine(runtime, 10);
  AddGroup(line,
           {{.name = "start", .percent = 0.0}, {.name = "middle", .percent = 0.5}, {.name = "end", .percent = 1.0}});
  SplineFollower& follower = AddFollower(line, 10, 0.5);  // placed on "middle" without firing
  runtime.RunFrames(120, FRAME);
  EXPECT_DOUBLE_EQ(follower.Percent(), 1.0);
  // "middle" is where the follower starts and "start" lies behind it, so reaching "end" is the one
  // crossing.
  EXPECT_EQ(crossings, (Crossings{"end+"}));
}

TEST_F(SplinesTriggers, SetPercentFiresOnlyWhenAsked) {
  SplineComputer& line = MakeSpline(runtime, "line", PointsAt({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}));
  // Authored out of order: they fire in the order the move meets them.
  AddGroup(line, {{.name = "b", .percent = 0.6}, {.name = "a", .percent = 0.3}});
  engine::Node& node = runtime.CreateObject("junction").AddComponent<engine::Node>();
  // The node sits on the middle point, at percent 0.5, so a move between 0.1 and 0.9 passes it
  // once either way.
  node.AddConnection(line, 1);
  int passes = 0;
  SplineFollower& follower = AddFollower(line, 0);
  follower.NodePassed().AddListener([&](const std::vector<engine::NodePass>&) { ++passes; });

  // Without the second argument a jump reports neither triggers nor nodes, even though it spans
  // all of them.
  follower.SetPercent(0.9);
  follower.SetPercent(0.1);
  EXPECT_TRUE(crossings.empty());
  EXPECT_EQ(passes, 0);

  follower.SetPercent(0.9, true);
  EXPECT_EQ(crossings, (Crossings{"a+", "b+"}));
  EXPECT_EQ(passes, 1);
  crossings.clear();
  follower.SetFollowSpeed(-1);  // only tells the listener the direction
  follower.SetPercent(0.1, true);
  EXPECT_EQ(crossings, (Crossings{"b-", "a-"}));
  EXPECT_EQ(passes, 2);
}

TEST_F(SplinesTriggers, SeamOfALoopIsCrossedOnce) {
  // Four sides of 10 units make a closed loop of 40. Percent 0 and 1 are the same place here, so a
  // trigger on it could be met both as an end and as a start.
  SplineComputer& square = MakeSpline(runtime, "square", PointsAt({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}),
                                      SplineType::Linear, true);
  AddGroup(square,
           {{.name = "seam", .percent = 0.0}, {.name = "late", .percent = 0.95}, {.name = "early", .percent = 0.05}});
  AddFollower(square, 312, 0.93);  // 0.13 of the loop per frame: 0.93 -> 0.06 in the first
  runtime.RunFrames(1, FRAME);
  EXPECT_EQ(crossings, (Crossings{"late+", "seam+", "early+"}));
  // Eight more frames add 1.04 of a loop, which meets each trigger exactly once more.
  runtime.RunFrames(8, FRAME);  // 0.06 -> 0.10 of the next lap
  EXPECT_EQ(crossings, (Crossings{"late+", "seam+", "early+", "late+", "seam+", "early+"}));
}

TEST_F(SplinesTriggers, DisabledTriggersAndGroupsStayQuiet) {
  SplineComputer& line = MakeLine(runtime, 10);
  AddGroup(line, {{.name = "off", .percent = 0.2, .enabled = false}, {.name = "on", .percent = 0.4}});
  AddGroup(line, {{.name = "quiet group", .percent = 0.6}}, false);
  AddFollower(line, 10);
  // 60 frames cover the full 10 units, so the follower passes all three triggers.
  runtime.RunFrames(60, FRAME);
  EXPECT_EQ(crossings, (Crossings{"on+"}));
}

TEST_F(SplinesTriggers, HandlerMayDestroyTheFollower) {
  SplineComputer& line = MakeLine(runtime, 10);
  AddGroup(line, {{.name = "first", .percent = 0.5}, {.name = "second", .percent = 0.55}});
  SplineFollower& follower = AddFollower(line, 600);  // both in one 10-unit step
  // This listener joins the recording one from AddGroup. "second" lies in the same step, so its
  // absence shows that the step stops once the follower is destroyed.
  line.TriggerGroups()[0].triggers[0].onCross.AddListener(
      [this](SplineTracer& user) { runtime.Destroy(user.Owner()); });
  // Starts at 4 units, short of both triggers, without firing.
  follower.SetPercent(0.4);
  runtime.RunFrames(3, FRAME);
  EXPECT_EQ(crossings, (Crossings{"first+"}));
}

TEST_F(SplinesTriggers, CopiesCarryTheDataButNotTheListeners) {
  SplineComputer& line = MakeLine(runtime, 10);
  AddGroup(line, {{.name = "gate", .percent = 0.25, .type = SplineTriggerType::Forward}});
  SplineComputer& clone = runtime.Instantiate(line);
  ASSERT_EQ(clone.TriggerGroups().size(), 1u);
  const SplineTrigger& copied = clone.TriggerGroups()[0].triggers[0];
  EXPECT_EQ(copied.name, "gate");
  EXPECT_DOUBLE_EQ(copied.percent, 0.25);
  EXPECT_EQ(copied.type, SplineTriggerType::Forward);
  EXPECT_FALSE(copied.onCross.HasListeners());
  EXPECT_TRUE(line.TriggerGroups()[0].triggers[0].onCross.HasListeners());

  // The follower passes the clone's gate at 0.25. An empty record shows that the crossing does not
  // reach the original's listener.
  AddFollower(clone, 10);
  runtime.RunFrames(60, FRAME);
  EXPECT_TRUE(crossings.empty());
}

}  // namespace
