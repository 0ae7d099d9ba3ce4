/*
 * Builds small levels from JSON and checks what comes out: chained segments, the look of the
 * world, choice gates, mirroring and dressing. A test sets the remote switches, writes the level's
 * content and then calls Build with a level number, which decides the world and the gates. The
 * runtime is shared by all builds of a test, so loops discard each level before they build the
 * next. The last group covers incomplete content, such as a single segment, no goal or no worlds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/render_environment.h"
#include "engine/splines/node.h"
#include "game/run/levels/level.h"
#include "game/run/segments/segment_goal.h"
#include "game/track/island/island.h"
#include "game/track/stocks/gate.h"
#include "tests/game/recording_analytics.h"
#include "tests/game/run/levels/level_test_content.h"
#include "tests/support/log_capture.h"

namespace {

using level_test::json;

class RunLevelsConstruction : public level_test::LevelFixture {
 protected:
  // Start, three investment segments, a goal: a choice level's gate goes to one of the three.
  void WriteThreeGates(const std::string& component = "Level") {
    WriteLevel("ThreeGates", component,
               json::array({level_test::Straight("start"), level_test::Invest("i0"), level_test::Invest("i1"),
                            level_test::Invest("i2"), level_test::Goal("goal")}));
  }

  // Counts among the investment segments only, so the start segment does not shift the index: the
  // first gate is 0 although it is the level's second segment. Gives -1 when no gate holds a
  // choice.
  static int ChoiceGateIndex(const LevelBase& level) {
    const std::vector<SegmentInvest*> invests = Invests(level);
    for (std::size_t i = 0; i < invests.size(); ++i) {
      if (invests[i]->Type() == ChoiceType::Choice) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(RunLevelsConstruction, SegmentsAreChainedEndToEndAndJoined) {
  WriteLevel("Chain", "Level",
             json::array(
                 {level_test::Straight("a"), level_test::Turn("b"), level_test::Straight("c"), level_test::Goal("d")}));
  LevelBase& level = Build("Chain", 1);
  const std::vector<Segment*> segments = level.Segments();
  ASSERT_EQ(segments.size(), 4u);
  // Each segment is compared with the one before it: the end of a spline is at 1.0, the start of
  // the next at 0.0.
  for (std::size_t i = 1; i < segments.size(); ++i) {
    const engine::Vec3 previousEnd = segments[i - 1]->Spline()->Evaluate(1.0).position;
    const engine::Vec3 start = segments[i]->Spline()->Evaluate(0.0).position;
    EXPECT_NEAR(glm::distance(previousEnd, start), 0.0f, 1e-3f) << "segment " << i;
    // Ends that meet are not enough. The last node of the earlier spline must also list the next
    // spline as a connection, or the two would merely touch.
    const engine::Node* junction = segments[i - 1]->Spline()->GetNode(segments[i - 1]->Spline()->PointCount() - 1);
    ASSERT_NE(junction, nullptr) << "segment " << i;
    EXPECT_TRUE(junction->HasConnection(*segments[i]->Spline()));
  }
  // After the turn the track heads 45 degrees right.
  const engine::Vec3 forward = segments[2]->Spline()->Evaluate(0.5).forward;
  EXPECT_NEAR(forward.x, forward.z, 1e-3f);
  EXPECT_EQ(level.GetFirstSpline(), segments[0]->Spline());
  ASSERT_NE(level.GoalSegment(), nullptr);
  EXPECT_EQ(&level.GoalSegment()->Owner(), &segments[3]->Owner());
  // The second segment's checkpoint is hidden, the first keeps its own.
  EXPECT_TRUE(segments[0]->Owner().Find("Checkpoint")->ActiveSelf());
  // Holds both when the second segment has no checkpoint and when it has one that is switched off.
  EXPECT_FALSE(segments[1]->Owner().Find("Checkpoint") && segments[1]->Owner().Find("Checkpoint")->ActiveSelf());
}

TEST_F(RunLevelsConstruction, WorldLookFollowsTheLevelNumberAndTheBonusLevel) {
  struct Case {
    const char* component;
    int level;
    const char* sky;
  };
  // Levels 1 and 11 share a sky and level 6 has another, so the worlds come round again as the
  // numbers rise. The bonus level has the number 6 too, yet gets its own sky and not the second
  // one.
  const Case cases[] = {{"Level", 1, "Worlds/Sky1"},
                        {"Level", 6, "Worlds/Sky2"},
                        {"Level", 11, "Worlds/Sky1"},
                        {"LevelBonus", 6, "Worlds/BonusSky"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.component) + " " + std::to_string(c.level));
    // A name for each case, such as WorldLevelBonus6, keeps the content of one case apart from
    // that of the others.
    const std::string name = std::string("World") + c.component + std::to_string(c.level);
    WriteLevel(name, c.component, json::array({level_test::Straight("a"), level_test::Goal("b")}));
    LevelBase& level = Build(name, c.level);
    EXPECT_EQ(engine::RenderEnvironment::Of(runtime).sky, resources.Load<engine::Material>(c.sky));
    EXPECT_EQ(level.IsBonusLevel(), std::string(c.component) == "LevelBonus");
    Discard(level);
  }
}

TEST_F(RunLevelsConstruction, FogNeedsTheRemoteSwitchAndAFoggyWorld) {
  struct Case {
    bool useFog;
    int level;  // 1: a foggy world, 6: a clear one
    bool fog;
  };
  WriteLevel("Foggy", "Level", json::array({level_test::Straight("a"), level_test::Goal("b")}));
  for (const Case c : {Case{true, 1, true}, Case{false, 1, false}, Case{true, 6, false}}) {
    SCOPED_TRACE(fmt::format("switch {} level {}", c.useFog, c.level));
    // Set before Build, because the fog is decided while the level is built.
    SetRemote(json{{"B_USE_FOG", c.useFog}});
    LevelBase& level = Build("Foggy", c.level);
    const engine::RenderEnvironment& environment = engine::RenderEnvironment::Of(runtime);
    EXPECT_EQ(environment.fogEnabled, c.fog);
    if (c.fog) {
      EXPECT_EQ(environment.fogColor, engine::Color(0.5f, 0.6f, 0.7f, 1.0f));
      EXPECT_FLOAT_EQ(environment.fogStart, 30.0f);
      EXPECT_FLOAT_EQ(environment.fogEnd, 90.0f);
    }
    Discard(level);
  }
}

TEST_F(RunLevelsConstruction, WorldFiltersUnderTheLevelKeepOnlyTheirWorlds) {
  json onlyMeadow = level_test::Parse(
      R"({"name": "MeadowOnly", "components": [{"type": "OnlyInWorlds", "fields": {"worlds": [{"asset": "Worlds/W1"}]}}]})");
  WriteLevel("Filtered", "Level", json::array({level_test::Straight("a"), level_test::Goal("b"), onlyMeadow}));
  for (const auto& [levelNr, kept] : {std::pair{1, true}, std::pair{6, false}}) {
    SCOPED_TRACE(levelNr);
    LevelBase& level = Build("Filtered", levelNr);
    // The object is only switched off, not removed, so Find still returns it at level 6.
    EXPECT_EQ(level.Owner().Find("MeadowOnly")->ActiveSelf(), kept);
    Discard(level);
  }
}

TEST_F(RunLevelsConstruction, WithoutAFinishTrackTheIslandIsTheFirstUnderTheLevel) {
  json goal = level_test::Goal("b");
  // The island hangs below the goal segment and not directly under the level, so the search has to
  // go down the whole tree.
  goal["children"].push_back(level_test::Parse(R"({"name": "Isle", "components": [{"type": "Island"}]})"));
  WriteLevel("Isle", "Level", json::array({level_test::Straight("a"), goal}));
  LevelBase& level = Build("Isle", 1);
  ASSERT_NE(level.GetIsland(), nullptr);
  EXPECT_EQ(level.GetIsland()->Owner().Name(), "Isle");
}

TEST_F(RunLevelsConstruction, ChoiceGateIsNeverOnTheLastOfThreeGates) {
  SetRemote(json{{"I_CHOICE_SETTING", 2}});
  WriteThreeGates();
  std::set<int> gates;
  // With this setting the choice levels tried are 5, 8, 11 and so on up to 122. Forty builds give
  // both allowed gates the chance to turn up, as the gate varies with the level number.
  for (int levelNr = 5; levelNr < 5 + 3 * 40; levelNr += 3) {
    LevelBase& level = Build("ThreeGates", levelNr);
    const int gate = ChoiceGateIndex(level);
    gates.insert(gate);
    EXPECT_EQ(Invests(level)[static_cast<std::size_t>(gate)]->Left()->company, "Save") << "the good stock on the left";
    Discard(level);
  }
  // Equality checks three things at once: gate 2 was never used, gates 0 and 1 both were, and no
  // level came out without a choice gate, which would have added -1.
  EXPECT_EQ(gates, (std::set<int>{0, 1}));
}

TEST_F(RunLevelsConstruction, ChoiceGateNeedsAChoiceLevelTheSwitchAndANormalLevel) {
  struct Case {
    const char* name;
    int choiceSetting;
    int level;
    const char* component;
    int gate;  // -1: no choice gate
  };
  // The level has a single gate, which is therefore also its last. It still gets the choice,
  // unlike the last of three. Each of the other rows changes one condition of the first and loses
  // the choice.
  const Case cases[] = {
      {"choice level", 2, 8, "Level", 0},
      {"not a choice level", 2, 9, "Level", -1},
      {"choices off", 0, 8, "Level", -1},
      {"bonus level", 2, 8, "LevelBonus", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRemote(json{{"I_CHOICE_SETTING", c.choiceSetting}});
    const std::string name = std::string("OneGate") + c.component;
    WriteLevel(name, c.component,
               json::array({level_test::Straight("a"), level_test::Invest("i"), level_test::Goal("b")}));
    LevelBase& level = Build(name, c.level);
    EXPECT_EQ(ChoiceGateIndex(level), c.gate);
    Discard(level);
  }
}

// The pick goes to analytics with the number of the level the gate was built in.
TEST_F(RunLevelsConstruction, AGatePickIsReportedWithItsLevelNumber) {
  auto recorder = std::make_unique<game_test::RecordingAnalytics>();
  // The reference is taken before the recorder is moved into main. Moving the pointer does not
  // move the recorder itself, so the reference stays good as long as main keeps it.
  const std::vector<std::string>& events = recorder->calls;
  main->analytics = std::move(recorder);
  SetRemote(json{{"I_CHOICE_SETTING", 2}});
  WriteLevel("OneGate", "Level",
             json::array({level_test::Straight("a"), level_test::Invest("i"), level_test::Goal("b")}));
  LevelBase& level = Build("OneGate", 8);  // a choice level: the gate holds the choice pair, the good one left
  Gate* gate = level.Owner().GetComponentInChildren<Gate>();
  ASSERT_NE(gate, nullptr);
  // A negative offset is the left side of the gate, where the choice pair has Save.
  ASSERT_NE(gate->OnPassed(-1.0f), nullptr);
  // The whole list is compared, so the pick must be reported exactly once and nothing else may be
  // sent. The 8 at the end is the number given to Build.
  EXPECT_EQ(events, std::vector<std::string>{"design GatePicked:Save:8"});
}

TEST_F(RunLevelsConstruction, WithoutDoorsTheDealtChoiceGateGoesWithItsSegment) {
  SetRemote(json{{"I_CHOICE_SETTING", 2}, {"B_USE_DOORS", false}});
  WriteThreeGates();
  LevelBase& level = Build("ThreeGates", 5);
  EXPECT_NE(ChoiceGateIndex(level), -1);  // dealt at creation
  // Invests still finds the segments after they are switched off, which is why the choice gate
  // could be found above as well.
  for (const SegmentInvest* invest : Invests(level)) EXPECT_FALSE(invest->Owner().ActiveSelf());
  // Segments holds just the start and the goal once the three gates are gone.
  ASSERT_EQ(level.Segments().size(), 2u);
  // The start is 20 units long, so the goal moves up to z = 20 and no gap is left where the gates
  // stood.
  EXPECT_NEAR(level.Segments()[1]->Owner().GetTransform().Position().z, 20.0f, 1e-3f);  // the goal follows the start
}

TEST_F(RunLevelsConstruction, MirroredSegmentKeepsItsActiveVariantInItsAuthoredPlace) {
  WriteLevel("Mirrored", "Level",
             json::array({level_test::Straight("a"), level_test::Variants("v"), level_test::Goal("b")}),
             json{{"mirroredSegments", json::array({level_test::RefTo("v")})}});
  LevelBase& level = Build("Mirrored", 1);
  const Segment& mirrored = *level.Segments()[1];
  EXPECT_TRUE(mirrored.IsMirrored());
  // The segment has two alternatives, of which A is on and B is off.
  const engine::SceneObject* active = mirrored.Owner().Find("Holder/A/Coin");
  const engine::SceneObject* inactive = mirrored.Owner().Find("Holder/B/Coin");
  ASSERT_TRUE(active && inactive);
  // Two mirrorings cancel out: x goes from 2 to -2 and back to 2. A single one would leave the
  // coin at -2.
  EXPECT_FLOAT_EQ(active->GetTransform().LocalPosition().x, 2.0f);    // mirrored at creation and again in Init
  EXPECT_FLOAT_EQ(inactive->GetTransform().LocalPosition().x, 2.0f);  // inactive alternatives are left alone
}

TEST_F(RunLevelsConstruction, TheSameLevelNumberGivesTheSameDressing) {
  WriteLevel(
      "Dressed", "Level",
      json::array({level_test::Straight("a"), level_test::Invest("i"), level_test::Turn("t"), level_test::Goal("b")}));
  // Builds the level, writes each placed piece down as text and discards the level again, so the
  // second call starts with an empty scene. Three decimals are enough to tell places apart and
  // hide rounding noise.
  const auto dressing = [this]() {
    LevelBase& level = Build("Dressed", 3);
    const engine::SceneObject* environment = level.Owner().Find("Environment");
    std::vector<std::string> placed;
    for (const auto& piece : environment->Children()) {
      const engine::Vec3 p = piece->GetTransform().Position();
      placed.push_back(fmt::format("{} {:.3f} {:.3f}", piece->Name(), p.x, p.z));
    }
    Discard(level);
    return placed;
  };
  const std::vector<std::string> first = dressing();
  // The two lines below read the first entries, so the test stops here when there are too few.
  ASSERT_GE(first.size(), 3u);  // start attraction, gate attraction, strips
  EXPECT_EQ(first[0], "Arch 0.000 20.000");
  EXPECT_EQ(first[1], "Tower 0.000 30.000");
  // The same pieces must come in the same order and at the same places. A random draw that did not
  // follow from the level number would show up here.
  EXPECT_EQ(dressing(), first);
}

TEST_F(RunLevelsConstruction, OutsideTheRunModeTheCityBuilderKeepsTheGoal) {
  // The switch is on, so the goal below survives because of the mode and not because the feature
  // is off.
  SetRemote(json{{"B_USE_CITY_BUILDER", true}});
  for (const char* component : {"Level", "LevelBonus"}) {
    SCOPED_TRACE(component);
    const std::string name = std::string("City") + component;
    WriteLevel(name, component, json::array({level_test::Straight("a"), level_test::Goal("b")}));
    LevelBase& level = Build(name, 2);
    ASSERT_EQ(level.Segments().size(), 2u);
    EXPECT_EQ(level.Segments()[1]->Owner().Name(), "Goal");
    Discard(level);
  }
}

// ---- Mends -----------------------------------------------------------------------------

TEST_F(RunLevelsConstruction, ALevelOfOneSegmentIsBuiltWithAWarning) {
  WriteLevel("Single", "Level", json::array({level_test::Goal("b")}));
  LevelBase& level = Build("Single", 1);
  // One segment earns a warning and not a refusal: the level is still built, and its only segment
  // is the goal.
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "a level needs at least two"));
  EXPECT_EQ(level.Segments().size(), 1u);
  EXPECT_NE(level.GoalSegment(), nullptr);
}

TEST_F(RunLevelsConstruction, TheGoalIsLookedUpAmongActiveSegments) {
  // The inactive goal stands before the active one in the level, so a search that took the first
  // goal it met would return the wrong one.
  json oldGoal = level_test::Goal("old");
  oldGoal["active"] = false;
  WriteLevel("TwoGoals", "Level", json::array({level_test::Straight("a"), oldGoal, level_test::Goal("b")}));
  LevelBase& level = Build("TwoGoals", 1);
  ASSERT_NE(level.GoalSegment(), nullptr);
  EXPECT_TRUE(level.GoalSegment()->Owner().ActiveInHierarchy());
  // Segments leaves the inactive goal out, so the active one is at index 1 although it was written
  // third.
  EXPECT_EQ(&level.GoalSegment()->Owner(), &level.Segments()[1]->Owner());
}

TEST_F(RunLevelsConstruction, ALevelWithoutAGoalIsDressedUpToItsLastSegment) {
  WriteLevel("NoGoal", "Level", json::array({level_test::Straight("a"), level_test::Straight("b")}));
  LevelBase& level = Build("NoGoal", 1);
  EXPECT_EQ(level.GoalSegment(), nullptr);
  int strips = 0;
  // The comparison adds 1 for each strip and 0 for other pieces, so attractions in the same
  // environment do not count.
  for (const auto& piece : level.Owner().Find("Environment")->Children()) strips += piece->Name() == "Strip";
  EXPECT_EQ(strips, 40 / 8 + 1);  // 8-unit strips over 40 units; the last finds no track
}

TEST_F(RunLevelsConstruction, AnEmptyWorldCollectionGivesNoWorld) {
  // Two errors are expected, each announced before the call that logs it: this one for the
  // collection without worlds, the next for the build that finds no world.
  test_support::ExpectErrorLog("no worlds");
  // Only the bonus world is set. A normal level does not fall back to it, as the missing sky below
  // shows.
  Write("Worlds/None",
        level_test::Parse(R"({"asset": "WorldCollection", "fields": {"bonusWorld": {"asset": "Worlds/Bonus"}}})"));
  // Replaced before Build, which picks the world from this collection.
  main->worlds = resources.Load<WorldCollection>("Worlds/None");
  test_support::ExpectErrorLog("no world for level");
  WriteLevel("NoWorld", "Level", json::array({level_test::Straight("a"), level_test::Goal("b")}));
  LevelBase& level = Build("NoWorld", 1);
  EXPECT_EQ(engine::RenderEnvironment::Of(runtime).sky, nullptr);
  EXPECT_FALSE(engine::RenderEnvironment::Of(runtime).fogEnabled);
  // The environment object is still created without a world, but nothing is placed in it.
  EXPECT_EQ(level.Owner().Find("Environment")->ChildCount(), 0u);
}

}  // namespace
