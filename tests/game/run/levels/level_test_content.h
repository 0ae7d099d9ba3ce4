/*
 * Builds a tiny content tree on disk out of JSON and turns levels made from it into live scene
 * objects. The free functions return segment trees, which go either into template files or
 * directly into a level as its children. The fixture's constructor writes and loads the content,
 * then sets up the save, Main and the generator, in that order because each step uses the one
 * before. A test then usually writes a level, builds it under a level number and inspects the
 * result, all against one runtime whose generator, save and Main stay the same between builds.
 */
#pragma once
// A small level world for the level tests: segment templates (straight, a
// 45-degree turn, a variant holder, an investment segment with its gate, a
// goal), the junction, two worlds and a bonus world, a stock catalogue, Main
// (worlds and tuning) and the save manager. Levels are written per test from
// segment trees, as the level script writes them.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/remote_config.h"
#include "game/app/main/main.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"
#include "game/app/tuning/variables.h"
#include "game/framework/modes/game_mode_controller.h"
#include "game/game_types.h"
#include "game/run/levels/level_base.h"
#include "game/run/levels/level_generator.h"
#include "game/run/segments/segment.h"
#include "game/run/worlds/world_collection.h"
#include "game/track/stocks/segment_invest.h"
#include "tests/game/framework/content_folder.h"
#include "tests/game/run/levels/outside_run_build.h"
#include "tests/support/temp_dir.h"

namespace level_test {

using nlohmann::json;

// Turns a resource path into the project path that the generator's segment and level fields take:
// "Segments/Turn" becomes "Assets/Resources/Segments/Turn.json". Loading through `resources` takes
// the short form instead.
inline std::string ProjectPath(const std::string& resourcePath) { return "Assets/Resources/" + resourcePath + ".json"; }

/// An object or component written as JSON text.
inline json Parse(const std::string& text) { return json::parse(text); }

/// A segment tree: root with a Segment (component id `id`) whose spline runs
/// through `points` (local, linear), then extra components and children.
inline json SegmentTree(const std::string& name, const std::string& id, const std::vector<engine::Vec3>& points,
                        const json& components = json::array(), const json& children = json::array()) {
  json splinePoints = json::array();
  for (const engine::Vec3& p : points) splinePoints.push_back(json{{"position", json::array({p.x, p.y, p.z})}});
  json spline =
      Parse(R"({"name": "Spline", "components": [{"type": "SplineComputer", "fields": {"type": "Linear"}}]})");
  // The spline's id is derived from the segment's, so "s" gives "sSpline", and the Segment's
  // `spline` field must refer to exactly that text. Trees put into one level share a file, so give
  // each its own `id` there to keep these references unambiguous.
  spline["components"][0]["id"] = id + "Spline";
  spline["components"][0]["fields"]["points"] = splinePoints;
  json segment = Parse(R"({"type": "Segment", "fields": {"spline": {}}})");
  segment["id"] = id;
  segment["fields"]["spline"]["ref"] = id + "Spline";

  json tree = json::object();
  tree["name"] = name;
  tree["components"] = json::array({segment});
  // Extra components follow the Segment, and extra children follow the Spline child, so those two
  // stay first whatever a caller adds.
  for (const json& component : components) tree["components"].push_back(component);
  tree["children"] = json::array({spline});
  for (const json& child : children) tree["children"].push_back(child);
  return tree;
}

inline json Straight(const std::string& id) {
  // The track is 20 units long and the checkpoint stands at z = 10, halfway along it.
  return SegmentTree("Straight", id, {{0, 0, 0}, {0, 0, 20}}, json::array(), Parse(R"([
    {"name": "Checkpoint", "transform": {"position": [0, 0, 10]}, "components": [{"type": "Checkpoint"}]}])"));
}
/// Ends heading 45 degrees to the right.
inline json Turn(const std::string& id) { return SegmentTree("Turn", id, {{0, 0, 0}, {0, 0, 10}, {10, 0, 20}}); }
/// Two alternatives, the first active, each holding a coin at x = 2.
inline json Variants(const std::string& id) {
  // Both coins have the same local position, so swapping the alternatives changes which coin
  // object is active but not where a coin stands.
  return SegmentTree("Variants", id, {{0, 0, 0}, {0, 0, 20}}, json::array(), Parse(R"([
    {"name": "Holder", "components": [{"type": "RandomElements"}], "children": [
      {"name": "A", "children": [{"name": "Coin", "transform": {"position": [2, 0, 5]}}]},
      {"name": "B", "active": false, "children": [{"name": "Coin", "transform": {"position": [2, 0, 5]}}]}]}])"));
}
inline json Invest(const std::string& id) {
  // The gate stands halfway along the 20 units of track and one unit above it, as a child of the
  // segment rather than a component on its root.
  return SegmentTree(
      "Invest", id, {{0, 0, 0}, {0, 0, 20}}, Parse(R"([{"type": "SegmentInvest"}])"),
      Parse(R"([{"name": "Gate", "transform": {"position": [0, 1, 10]}, "components": [{"type": "Gate"}]}])"));
}
inline json Goal(const std::string& id) {
  return SegmentTree("Goal", id, {{0, 0, 0}, {0, 0, 20}}, Parse(R"([{"type": "SegmentGoal"}])"));
}
/// A reference to a component or object of the same file.
inline json RefTo(const std::string& id) { return json{{"ref", id}}; }
inline json AssetAt(const std::string& path) { return json{{"asset", path}}; }
inline json TemplateAt(const std::string& path) { return json{{"template", path}}; }

class LevelFixture : public testing::Test {
 protected:
  // The order matters: types are registered before content that names them as text is loaded, and
  // WriteContent both writes the files loaded below and fills `generator`, which is null until
  // then.
  LevelFixture() {
    RegisterGameTypes();
    config->OnLoaded();
    WriteContent();
    // The folder is set before the save manager is created, so that the manager starts out on this
    // test's temporary directory.
    SaveLocation::Of(runtime).SetFolder(saveFolder.Path());
    save = &runtime.CreateObject("SaveGameManager").AddComponent<SaveGameManager>();
    save->SetLevel(1);

    engine::SceneObject& mainObject = runtime.CreateObject("Main");
    mainObject.AddComponent<PelkoBase::GameModeController>();
    main = &mainObject.AddComponent<Main>();
    main->SetEnabled(false);  // its first frame would enter the run mode
    main->worlds = resources.Load<WorldCollection>("Worlds/Worlds");
    // A fresh Variables keeps its default tuning; the connection template is the one value filled
    // in here, and a test can change others before it builds.
    main->variables = std::make_shared<Variables>();
    main->variables->level.connection = resources.LoadTemplate("Segments/Connection");

    // The segment lists are set on the loaded generator, not in its JSON, so a test can replace
    // them in memory without writing the asset again.
    generator->startSegment = ProjectPath("Segments/Straight");
    generator->investSegment = ProjectPath("Segments/Invest");
    generator->goalSegment = ProjectPath("Segments/Goal");
    generator->goalSegmentNoIsland = ProjectPath("Segments/GoalNoIsland");
    // Shares the plain goal's template, so the two cannot be told apart by name in a built level,
    // whereas GoalNoIsland carries its own.
    generator->goal4StepsSegment = ProjectPath("Segments/Goal");
    generator->collectSegments = {ProjectPath("Segments/Straight"), ProjectPath("Segments/Turn"),
                                  ProjectPath("Segments/Variants")};
    generator->stockManager = resources.Load<StockManager>("Stocks/Catalogue");
  }

  // A failed ASSERT leaves this helper but not the test that called it, which goes on unless it
  // checks for a fatal failure itself.
  void SetRemote(const json& values) { ASSERT_TRUE(client.SetSourceValues(values)); }

  void Write(const std::string& resourcePath, const json& document) const {
    folder.Write("Resources/" + resourcePath + ".json", document.dump());
  }

  /// Writes a level template: `component` (with `fields`) on the root, the segment trees as children.
  void WriteLevel(const std::string& name, const std::string& component, const json& segments,
                  json fields = json::object()) {
    // `fields` is a copy, so the caller's object stays unchanged, and a `levelGenerator` given in
    // it is replaced by this one.
    fields["levelGenerator"] = AssetAt("Levels/Generator");
    json level = json::object();
    level["name"] = name;
    level["components"] = json::array({json{{"type", component}, {"fields", fields}}});
    level["children"] = segments;
    Write("Levels/" + name, json{{"template", level}});
  }

  /// The level `levelName` built as level number `level` outside a run: the
  /// generator picks it as that number's list entry (and reseeds) as the run
  /// mode's load does, then it is built and one frame run. The save holds the
  /// same number, as the run mode's saved next level.
  LevelBase& Build(const std::string& levelName, int level) {
    // Fills the list with `level` copies of the same path, so level 3 gives three entries and the
    // third is the one wanted. `level` must be at least 1: zero would leave the list empty, which
    // is the procedural case, and a negative number would convert to a huge size.
    generator->levels.assign(static_cast<std::size_t>(level), ProjectPath("Levels/" + levelName));
    return BuildAs(level);
  }
  /// The procedural level for the level number `level`.
  LevelBase& BuildRandom(int level) {
    // With no list entry to pick, the generator falls back to its random level, the Levels/Random
    // template from WriteContent.
    generator->levels.clear();
    return BuildAs(level);
  }
  // The saved number is set first, then the template is fetched, which reseeds the generator, and
  // OutsideRunBuild follows at once to take over that seeded random state. Another draw or fetch
  // in between could change the level that results.
  LevelBase& BuildAs(int level) {
    save->SetLevel(level);
    const engine::Ref<engine::SceneObject> fab = generator->GetLevelFab(level, LevelType::Normal);
    EXPECT_TRUE(fab);
    LevelBase* made = BuildLevel(runtime, *fab, nullptr, OutsideRunBuild(*fab, level, *main, *generator));
    EXPECT_NE(made, nullptr);
    runtime.Frame(FRAME);
    return *made;
  }
  // The reference is dead after this call, as are pointers into the level such as those from
  // Invests.
  void Discard(LevelBase& level) {
    runtime.Destroy(level.Owner());
    runtime.Frame(FRAME);
  }

  // The pointers belong to the level and are in the order in which the search finds them.
  static std::vector<SegmentInvest*> Invests(const LevelBase& level) {
    std::vector<SegmentInvest*> found;
    level.Owner().GetComponentsInChildren(found, true);
    return found;
  }

  static constexpr float FRAME = 1.0f / 60.0f;

  // Declared first because the members below are initialised from it in declaration order; being
  // destroyed last, it also outlives the content folder, the save folder and the generator.
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  framework_test::ContentFolder folder{resources};
  test_support::TempDir saveFolder;
  engine::RemoteConfigClient& client = engine::RemoteConfigClient::Of(runtime);
  std::shared_ptr<RemoteConfig> config = std::make_shared<RemoteConfig>();
  // Both point at components owned by objects in `runtime`, so they must not be deleted here.
  SaveGameManager* save = nullptr;
  Main* main = nullptr;
  std::shared_ptr<LevelGenerator> generator;

 private:
  // A complete world: every look and dressing list filled.
  static json World(const std::string& sky, const json& segments) {
    json world = Parse(R"({"asset": "WorldData", "fields": {
      "pathMaterial": {"asset": "Worlds/Ground"}, "islandMaterial": {"asset": "Worlds/Ground"},
      "pathEnvironments": [{"template": "Worlds/Strip"}], "goalFloors": [{"template": "Worlds/Floor"}],
      "crashFloors": [{"template": "Worlds/Floor"}], "startAttractions": [{"template": "Worlds/Arch"}],
      "attractions": [{"template": "Worlds/Tower"}]}})");
    // The sky is what tells a built world apart: W2 and Bonus are otherwise identical, and W1
    // differs further by its fog and its own segment.
    world["fields"]["skybox"] = AssetAt(sky);
    world["fields"]["segments"] = segments;
    return world;
  }

  static json StockPairOf(const std::string& group, const std::string& good, const std::string& bad) {
    return json{
        {"group", group}, {"good", AssetAt("Stocks/" + good)}, {"bads", json::array({AssetAt("Stocks/" + bad)})}};
  }

  void WriteContent() {
    // Each template is a file of its own, so all of them can use the id "s" without clashing.
    Write("Segments/Straight", json{{"template", Straight("s")}});
    Write("Segments/Turn", json{{"template", Turn("s")}});
    Write("Segments/Variants", json{{"template", Variants("s")}});
    Write("Segments/Invest", json{{"template", Invest("s")}});
    Write("Segments/Goal", json{{"template", Goal("s")}});
    json goalNoIsland = Goal("s");
    goalNoIsland["name"] = "GoalNoIsland";
    Write("Segments/GoalNoIsland", json{{"template", goalNoIsland}});
    // The SegmentConnection finds its Node through the id "node" on the same object.
    Write("Segments/Connection", Parse(R"({"template": {"components": [
      {"type": "Node", "id": "node"}, {"type": "SegmentConnection", "fields": {"node": {"ref": "node"}}}]}})"));

    for (const char* material : {"Sky1", "Sky2", "BonusSky", "Ground"}) {
      Write(std::string("Worlds/") + material, Parse(R"({"asset": "Material"})"));
    }
    Write("Worlds/Strip", Parse(R"({"template": {
      "components": [{"type": "WorldEnvironment", "fields": {"end": {"ref": "end"}}}],
      "children": [{"name": "Tree", "transform": {"position": [3, 0, 4]}},
                   {"name": "End", "id": "end", "transform": {"position": [0, 0, 8]}}]}})"));
    for (const char* piece : {"Arch", "Tower", "Floor"})
      Write(std::string("Worlds/") + piece, Parse(R"({"template": {}})"));
    // W1 brings a segment of its own and fog from 30 to 90, while W2 has neither, so tests can
    // cover a world with these settings and one without.
    json meadow = World("Worlds/Sky1", json::array({TemplateAt("Segments/Turn")}));
    meadow["fields"]["useFog"] = true;
    meadow["fields"]["fogColor"] = json::array({0.5, 0.6, 0.7, 1});
    meadow["fields"]["fogStart"] = 30;
    meadow["fields"]["fogEnd"] = 90;
    Write("Worlds/W1", meadow);
    Write("Worlds/W2", World("Worlds/Sky2", json::array()));
    Write("Worlds/Bonus", World("Worlds/BonusSky", json::array()));
    Write("Worlds/Worlds", Parse(R"({"asset": "WorldCollection", "fields": {
      "worlds": [{"asset": "Worlds/W1"}, {"asset": "Worlds/W2"}], "bonusWorld": {"asset": "Worlds/Bonus"}}})"));

    for (const char* stock : {"GoodA", "BadA", "GoodB", "BadB", "GoodC", "BadC", "Save", "Spend"}) {
      // The company equals the file name, so a test can recognise a stock such as "GoodA" by its
      // data alone.
      Write(std::string("Stocks/") + stock, json{{"asset", "StockData"}, {"fields", {{"company", stock}}}});
    }
    json plain = Parse(R"({"asset": "StockPairs", "fields": {"type": "Stock"}})");
    // Two pairs are in group "Base" and one in "Update_03", so a choice by group can be seen in
    // which stocks turn up.
    plain["fields"]["pairs"] = json::array({StockPairOf("Base", "GoodA", "BadA"), StockPairOf("Base", "GoodB", "BadB"),
                                            StockPairOf("Update_03", "GoodC", "BadC")});
    Write("Stocks/Plain", plain);
    json choices = Parse(R"({"asset": "StockPairs", "fields": {"type": "Choice"}})");
    choices["fields"]["pairs"] = json::array({StockPairOf("Base", "Save", "Spend")});
    Write("Stocks/Choices", choices);
    Write("Stocks/Catalogue", Parse(R"({"asset": "StockManager", "fields": {
      "stocks": {"asset": "Stocks/Plain"}, "choicesInvest": {"asset": "Stocks/Choices"}}})"));

    json generatorAsset = Parse(R"({"asset": "LevelGenerator", "fields": {}})");
    // Generator and random level refer to each other: this side holds a project path as text, the
    // other an asset reference.
    generatorAsset["fields"]["levelRandom"] = ProjectPath("Levels/Random");
    Write("Levels/Generator", generatorAsset);
    Write("Levels/Random", Parse(R"({"template": {"name": "Random", "components": [
      {"type": "LevelRandom", "fields": {"levelGenerator": {"asset": "Levels/Generator"}}}]}})"));
    // Comes last because files may name others written after them; by now everything the generator
    // refers to exists.
    generator = resources.Load<LevelGenerator>("Levels/Generator");
  }
};

}  // namespace level_test
