// A segment-like piece holding one instance of every object the segments
// place (each as the placement functions of the content generators write it,
// with their overrides): it loads without an error line, each copy carries the
// component the runner meets and a trigger on its layer leading to it inside
// the same copy, and a live copy of the piece runs its first frames cleanly.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/scene/runtime.h"
#include "game/app/main/layers.h"
#include "game/game_types.h"
#include "game/track/boards/board_popularity.h"
#include "game/track/boards/board_stock.h"
#include "game/track/checkpoints/checkpoint.h"
#include "game/track/checkpoints/crash_checkpoint.h"
#include "game/track/goal/goal.h"
#include "game/track/island/island_platform.h"
#include "game/track/obstacles/enemy.h"
#include "game/track/obstacles/island_jump.h"
#include "game/track/obstacles/jump_pad.h"
#include "game/track/obstacles/obstacle_slot_machine.h"
#include "game/track/obstacles/obstacle_surfboard.h"
#include "tests/support/log_capture.h"
#include "tests/support/shipped_content.h"
#include "tests/support/temp_dir.h"

namespace {

// Marks a copy with no trigger to meet; the test then skips its demand for at least one trigger.
constexpr int NO_TRIGGER = -1;

struct PlacedCase {
  const char* name;   // the copy's name in the piece
  const char* entry;  // the instance entry, as the placement function writes it
  int triggerLayer;   // where the runner meets it (NO_TRIGGER: nothing to meet)
  // Looks the component up on one object. Hiding the type behind a function lets rows with
  // different component types share one table, and the base pointer lets results be compared.
  std::function<const engine::Component*(const engine::SceneObject&)> component;
  // Does nothing by default, so the test can call it for every row without asking whether one was
  // given.
  std::function<void(const engine::SceneObject&)> check = [](const engine::SceneObject&) {};
};
// GoogleTest finds this by argument lookup and prints the row's name in place of the raw bytes of
// the struct.
void PrintTo(const PlacedCase& c, std::ostream* os) { *os << c.name; }

// Asks only the object it is given; FoundBy does the climbing through parents.
template <class T>
std::function<const engine::Component*(const engine::SceneObject&)> On() {
  return [](const engine::SceneObject& object) -> const engine::Component* { return object.GetComponent<T>(); };
}

// Checks that a jump's end marker belongs to the same copy and lies at the given local z. Jump
// must be the type the row also passes to On, because the component is used here without a null
// check.
template <class Jump>
std::function<void(const engine::SceneObject&)> MarkerInsideAt(float distance) {
  // The distance is captured by value because the returned function outlives this call.
  return [distance](const engine::SceneObject& copy) {
    const engine::SceneObject* marker = copy.GetComponent<Jump>()->jumpEndMarker.Get();
    // A fatal check returns from this lambda only, which is enough to keep the lines below off a
    // null marker.
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->IsChildOf(copy)) << "the marker of this copy";
    EXPECT_FLOAT_EQ(marker->GetTransform().LocalPosition().z, distance);
  };
}

// Built on the first call and kept for the whole run. The test registration, the fixture's
// constructor and the child count all read this one table, so a new row is placed in the piece and
// tested without further edits.
const std::vector<PlacedCase>& Cases() {
  static const std::vector<PlacedCase> cases = {
      {"SlotMachine",
       R"({"instance": "Track/Obstacles/SlotMachine", "transform": {"position": [1, 0, 20], "rotation": [0, 180, 0]}})",
       Layers::ObstacleTrigger, On<ObstacleSlotMachine>()},
      {"Surfboard", R"({"instance": "Track/Obstacles/Surfboard", "transform": {"position": [-1.5, 0, 30]}})",
       Layers::ObstacleTrigger, On<ObstacleSurfboard>()},
      {"Enemy", R"({"instance": "Track/Obstacles/Enemy", "transform": {"position": [0, 0, 40]}})", Layers::EnemyTrigger,
       On<Enemy>(),
       [](const engine::SceneObject& copy) {
         const Enemy& enemy = *copy.GetComponent<Enemy>();
         EXPECT_EQ(enemy.baseAnimation, BaseAnimation::Idle);
         // The first half keeps an unset reference from being followed.
         EXPECT_TRUE(enemy.goldDigger && enemy.goldDigger->Owner().IsChildOf(copy));
       }},
      {"EnemyWalkCircle",
       R"({"instance": "Track/Obstacles/EnemyWalkCircle", "transform": {"position": [0, 0, 50]},
           "overrides": [{"type": "Enemy", "fields": {"normalizedAnimatonOffset": 0.3, "speed": 1.5}}]})",
       Layers::EnemyTrigger, On<Enemy>(),
       [](const engine::SceneObject& copy) {
         const Enemy& enemy = *copy.GetComponent<Enemy>();
         EXPECT_EQ(enemy.baseAnimation, BaseAnimation::WalkCircle);
         // This and the speed repeat the numbers in the entry's overrides, which shows that they
         // reached the component.
         EXPECT_FLOAT_EQ(enemy.normalizedAnimatonOffset, 0.3f);
         EXPECT_FLOAT_EQ(enemy.speed, 1.5f);
       }},
      {"Checkpoint", R"({"instance": "Track/Obstacles/Checkpoint", "transform": {"position": [0, 0, 60]}})",
       Layers::CheckpointTrigger, On<Checkpoint>()},
      {"CrashCheckpoint", R"({"instance": "Track/Obstacles/CrashCheckpoint", "transform": {"position": [0, 0, 70]}})",
       Layers::CrashTrigger, On<CrashCheckpoint>()},
      {"JumpPad", R"({"instance": "Track/Obstacles/JumpPad", "transform": {"position": [0, 0, 80]}})",
       Layers::JumpPadTrigger, On<JumpPad>(), MarkerInsideAt<JumpPad>(6.0f)},
      {"IslandJump", R"({"instance": "Track/Obstacles/IslandJump", "transform": {"position": [0, 0, 90]}})",
       Layers::JumpIslandTrigger, On<IslandJump>(), MarkerInsideAt<IslandJump>(14.0f)},
      {"IslandPlatform", R"({"instance": "Track/Obstacles/IslandPlatform", "transform": {"position": [0, 0, 110]}})",
       NO_TRIGGER, On<IslandPlatform>(),
       [](const engine::SceneObject& copy) {
         const IslandPlatform& platform = *copy.GetComponent<IslandPlatform>();
         // Fatal, because the lines below read the first renderer.
         ASSERT_FALSE(platform.renderers.empty());
         EXPECT_TRUE(platform.renderers[0]->Owner().IsChildOf(copy));
         EXPECT_TRUE(platform.renderers[0]->Owner().HasTag("Island"));
       }},
      {"BrightBoard", R"({"instance": "Track/Boards/BrightBoard", "transform": {"position": [0, 0, 130]}})", NO_TRIGGER,
       On<BoardStock>()},
      {"ChoiceBoard", R"({"instance": "Track/Boards/ChoiceBoard", "transform": {"position": [0, 0, 140]}})", NO_TRIGGER,
       On<BoardPopularity>()},
      {"Goal",
       R"({"instance": "Track/Finish/Goal", "transform": {"position": [0, 0, 150]},
           "overrides": [{"type": "Goal", "fields": {"enterSfx": {"asset": "Audio/Sfx/pile_grow"}}}]})",
       Layers::GoalTrigger, On<Goal>(),
       [](const engine::SceneObject& copy) {
         const Goal& goal = *copy.GetComponent<Goal>();
         EXPECT_TRUE(goal.trigger && goal.trigger->Owner().IsChildOf(copy));
         EXPECT_TRUE(goal.enterSfx) << "the overridden sound loads";
       }},
  };
  return cases;
}

// The real content under a content root of its own, beside the piece.
class PlacedInstances : public ::testing::TestWithParam<PlacedCase> {
 protected:
  PlacedInstances() {
    // Comes before any load, since the piece's JSON names component types such as Enemy and Goal.
    RegisterGameTypes();
    std::filesystem::create_directories(content / "Resources");
    // Links each entry instead of the whole Resources folder. The folder itself stays a real one
    // in the temporary root, so the piece can be written into it without touching the shipped
    // content.
    for (const auto& entry : std::filesystem::directory_iterator(test_support::ShippedContentFolder() / "Resources")) {
      // A relative link target would be resolved from the link's own folder, so the path is made
      // absolute first.
      std::filesystem::create_directory_symlink(std::filesystem::absolute(entry.path()),
                                                content / "Resources" / entry.path().filename());
    }
    std::string children;
    for (const PlacedCase& c : Cases()) {
      // Each entry must end with its closing brace, as the last character is cut off and the name
      // is added in its place: an entry ending in [0, 0, 40]}} becomes one ending in [0, 0, 40]},
      // "name": "Enemy"}.
      const std::string entry = c.entry;
      children +=
          (children.empty() ? "" : ",\n") + entry.substr(0, entry.size() - 1) + R"(, "name": ")" + c.name + "\"}";
    }
    content.Write("Resources/Piece/Placed.json", R"({"template": {"name": "Placed", "children": [)" + children + "]}}");
    // Has to happen before a test loads the piece, or the load would look under another root.
    resources.SetContentRoot(content.Path());
  }

  // Climbs from the trigger's owner towards the root and returns the first component of the row's
  // type, or null if no object on the way has one.
  static const engine::Component* FoundBy(const engine::Collider& trigger, const PlacedCase& c) {
    for (const engine::SceneObject* object = &trigger.Owner(); object; object = object->Parent()) {
      if (const engine::Component* found = c.component(*object)) return found;
    }
    return nullptr;
  }

  // Declared before the runtime and so destroyed after it: the folder is still there while the
  // runtime shuts down. The resources reference below needs the runtime built first, so keep this
  // order.
  const test_support::TempDir content;
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
};

TEST_P(PlacedInstances, TheCopyCarriesWhatTheRunnerMeetsInsideItself) {
  const PlacedCase& c = GetParam();
  const engine::Ref<engine::SceneObject> piece = resources.LoadTemplate("Piece/Placed");
  ASSERT_TRUE(piece);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
  const engine::SceneObject* copy = piece->Find(c.name);
  ASSERT_NE(copy, nullptr);
  // The copy must be a direct child of the piece, not an object of the same name deeper down.
  ASSERT_EQ(copy->Parent(), piece.Get());
  const engine::Component* component = c.component(*copy);
  ASSERT_NE(component, nullptr);

  std::vector<engine::Collider*> colliders;
  copy->GetComponentsInChildren(colliders, true);
  int triggers = 0;
  for (const engine::Collider* collider : colliders) {
    // A copy may hold other colliders, such as solid ones or triggers on other layers; they are
    // passed over.
    if (!collider->IsTrigger() || collider->Owner().Layer() != c.triggerLayer) continue;
    ++triggers;
    // Compares addresses, so a trigger that leads to a different component of the same type fails.
    EXPECT_EQ(FoundBy(*collider, c), component) << collider->Owner().Name();
  }
  if (c.triggerLayer != NO_TRIGGER) {
    EXPECT_GE(triggers, 1) << "a trigger on layer " << c.triggerLayer;
  }
  // Runs last because the row checks use the component, which is known to exist by now.
  c.check(*copy);
}

INSTANTIATE_TEST_SUITE_P(Objects, PlacedInstances, ::testing::ValuesIn(Cases()),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Uses the fixture without a parameter, so nothing reached from here may call GetParam.
TEST_F(PlacedInstances, ALiveCopyOfThePieceRunsItsFirstFramesWithoutAnErrorOrWarning) {
  const engine::Ref<engine::SceneObject> piece = resources.LoadTemplate("Piece/Placed");
  ASSERT_TRUE(piece);
  engine::SceneObject& live = runtime.Instantiate(*piece);
  runtime.RunFrames(3, 1.0 / 60.0);
  // One child for each row is still there after the frames, so no copy removed itself and nothing
  // was added beside them.
  EXPECT_EQ(live.Children().size(), Cases().size());
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning), 0);
}

}  // namespace
