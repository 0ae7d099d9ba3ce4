/*
 * Loads whole scenes from JSON through the runtime and checks the objects that result. The fixture
 * connects Resources to the runtime as its scene source and writes one main scene, which most
 * tests load by name. The loader has to finish fields, assets and references across all roots
 * before the first Awake. The counters and snapshots in Mover show whether that order held. Other
 * tests cover inactive objects, a load asked for during a frame and a missing scene.
 */
#include <gtest/gtest.h>

#include "tests/engine/assets/content_fixture.h"
#include "tests/engine/assets/fixture_types.h"
#include "tests/support/log_capture.h"

namespace assets_test {
namespace {

using engine::SceneObject;

// Player refers forward to enemyMover on a later root, and Enemy refers back to player, so neither
// root can be completed on its own. Player's rotation has four numbers and Shoe's has three: a
// quaternion and Euler degrees for the same quarter turn about y.
const char* kMain = R"({"scene": [
  {"name": "Player", "id": "player",
   "transform": {"position": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068], "scale": [2, 2, 2]},
   "components": [{"type": "Mover", "fields": {"speed": 7, "buddy": {"ref": "enemyMover"},
                                               "palette": {"asset": "Colors/Warm"}}}],
   "children": [{"name": "Hat", "active": false, "components": [{"type": "Mover"}]},
                {"name": "Shoe", "transform": {"rotation": [0, 90, 0]}}]},
  {"name": "Enemy", "layer": 8, "tags": ["Enemy", "Bad"],
   "components": [{"type": "Mover", "id": "enemyMover", "enabled": false, "fields": {"target": {"ref": "player"}}}]},
  {"name": "Sleeping", "active": false, "components": [{"type": "Mover"}]}
]})";

class AssetsSceneLoad : public ContentTest {
 protected:
  // The base constructor has already set the content root. The files can be written after the
  // scene source is installed, because they are read when a test loads the scene.
  AssetsSceneLoad() {
    engine::Resources::InstallSceneSource(runtime_);
    Write("Scenes/Main.json", kMain);
    Write("Resources/Colors/Warm.json", R"({"asset": "Palette", "fields": {"main": [1, 0, 0, 1]}})");
  }
};

TEST_F(AssetsSceneLoad, BuildsTheSceneThroughTheRuntime) {
  // Belongs to the scene before the load and must be gone after it.
  runtime_.CreateObject("Leftover");
  // Outside a frame the load is complete when this returns, so the new scene can be used on the
  // next line.
  runtime_.LoadScene("Main");

  engine::Scene& scene = runtime_.ActiveScene();
  EXPECT_EQ(scene.Name(), "Main");
  ASSERT_EQ(scene.Roots().size(), 3u);
  EXPECT_EQ(scene.Roots()[0]->Name(), "Player");
  EXPECT_EQ(scene.Roots()[2]->Name(), "Sleeping");
  EXPECT_FALSE(runtime_.FindObject("Leftover"));

  SceneObject* player = scene.Find("Player");
  const engine::Transform& transform = player->GetTransform();
  EXPECT_EQ(transform.LocalPosition(), engine::Vec3(1, 2, 3));
  EXPECT_EQ(transform.LocalScale(), engine::Vec3(2));
  // 0.7071068 is both the sine and the cosine of 45 degrees, half the angle, so this is a 90
  // degree turn about y and takes forward to +x.
  const engine::Vec3 forward = transform.LocalRotation() * engine::kForward;  // quaternion [x, y, z, w]
  EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
  const engine::Vec3 shoeForward = scene.Find("Player/Shoe")->GetTransform().LocalRotation() * engine::kForward;
  EXPECT_NEAR(shoeForward.x, 1.0f, 1e-5f);  // Euler degrees

  SceneObject* enemy = scene.Find("Enemy");
  EXPECT_EQ(enemy->Layer(), 8);
  EXPECT_EQ(enemy->Tags(), (std::vector<std::string>{"Enemy", "Bad"}));
  Mover* enemyMover = enemy->GetComponent<Mover>();
  EXPECT_FALSE(enemyMover->Enabled());
  EXPECT_EQ(enemyMover->awakeCalls, 1);  // Awake runs on a disabled component of an active object
  EXPECT_EQ(enemyMover->target.Get(), player);
}

TEST_F(AssetsSceneLoad, AwakeSeesEveryFieldAndReferenceLoaded) {
  runtime_.LoadScene("Main");
  engine::Scene& scene = runtime_.ActiveScene();
  Mover* mover = scene.Find("Player")->GetComponent<Mover>();
  // One call shows that the object was not woken early, while the scene was still being built, and
  // then again at the end.
  EXPECT_EQ(mover->awakeCalls, 1);
  EXPECT_EQ(mover->speedAtAwake, 7.0f);
  // The buddy is on a later root: resolved before any Awake.
  EXPECT_EQ(mover->buddyAtAwake, scene.Find("Enemy")->GetComponent<Mover>());
  EXPECT_TRUE(mover->paletteLoadedAtAwake);  // the asset's OnLoaded ran before
}

// Covers an inactive child under an active parent and an inactive root. The active sibling, Shoe,
// shows that the flag does not spread.
TEST_F(AssetsSceneLoad, InactiveObjectsKeepTheirFlagAndDoNotWake) {
  runtime_.LoadScene("Main");
  engine::Scene& scene = runtime_.ActiveScene();
  SceneObject* hat = scene.Find("Player/Hat");
  SceneObject* sleeping = scene.Find("Sleeping");
  EXPECT_FALSE(hat->ActiveSelf());
  EXPECT_FALSE(sleeping->ActiveSelf());
  EXPECT_EQ(hat->GetComponent<Mover>()->awakeCalls, 0);
  EXPECT_EQ(sleeping->GetComponent<Mover>()->awakeCalls, 0);
  EXPECT_TRUE(scene.Find("Player/Shoe")->ActiveInHierarchy());
  sleeping->SetActive(true);
  // Awake was put off, not dropped: it runs at the first activation.
  EXPECT_EQ(sleeping->GetComponent<Mover>()->awakeCalls, 1);
}

// Boss wakes first and switches Manager on during the load. The loader must not put back the
// authored inactive flag afterwards. Idle, which nothing switches on, shows that the flag is
// otherwise kept.
TEST_F(AssetsSceneLoad, ARootThatAnEarlierRootSwitchesOnStaysOn) {
  Write("Scenes/Started.json", R"({"scene": [
    {"name": "Boss", "components": [{"type": "Starter", "fields": {"target": {"ref": "manager"}}}]},
    {"name": "Manager", "id": "manager", "active": false, "components": [{"type": "Mover"}]},
    {"name": "Idle", "active": false, "components": [{"type": "Mover"}]}
  ]})");
  runtime_.LoadScene("Started");
  engine::Scene& scene = runtime_.ActiveScene();
  SceneObject* manager = scene.Find("Manager");
  EXPECT_TRUE(manager->ActiveSelf());
  // Woken by the switch and not a second time when the loader reaches this root.
  EXPECT_EQ(manager->GetComponent<Mover>()->awakeCalls, 1);
  EXPECT_FALSE(scene.Find("Idle")->ActiveSelf());
}

// Loading at once would remove the object whose Update is still running, so the request waits
// until the frame is over.
TEST_F(AssetsSceneLoad, RequestedDuringAFrameLoadsAtItsEnd) {
  struct Loader : engine::Component {
    void Update() override {
      // The flag keeps it to a single request, however many times Update runs.
      if (!requested) GetRuntime().LoadScene("Main");
      requested = true;
    }
    bool requested = false;
  };
  runtime_.CreateObject("Boot").AddComponent<Loader>();
  runtime_.RunFrames(1);
  EXPECT_EQ(runtime_.ActiveScene().Name(), "Main");
  EXPECT_TRUE(runtime_.ActiveScene().Find("Player"));
  // Runs on after the switch, when the object that asked for the load is gone.
  runtime_.RunFrames(2);
}

// Two lines are expected for one failure: the first names the file, the second the scene that was
// asked for.
TEST_F(AssetsSceneLoad, MissingSceneIsReported) {
  test_support::ExpectErrorLog(FileName("Scenes/Nowhere.json") + ": does not exist");
  test_support::ExpectErrorLog("Scene \"Nowhere\" could not be loaded");
  EXPECT_FALSE(runtime_.LoadSceneNow("Nowhere"));
}

}  // namespace
}  // namespace assets_test
