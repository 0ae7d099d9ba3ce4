/*
 * Exercises the shake manager end to end: named impulse sources are placed on and below one
 * object, the manager registers them, and Shake() plays one by key along the main camera's up
 * axis. ShakeWorld supplies the scene pieces, and results are read from the registered map, the
 * active impulse count, the log or the position of a listening shot. The holder object stays
 * inactive until its sources are in place, because registration happens when the manager is
 * created. Frames are run after a shake so that the listening shot picks up the push. The last
 * test loads shake presets from JSON instead.
 */
#include "game/framework/camera_shake/simple_camera_shake_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/cameras/camera_impulse_listener.h"
#include "engine/cameras/camera_impulses.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/scene/runtime.h"
#include "game/framework/camera_shake/camera_shake_collection.h"
#include "game/framework/core/framework_types.h"
#include "tests/game/framework/content_folder.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vec3;
using PelkoBase::SimpleCameraShakeManager;

/// One runtime and the helpers to fill it; tables build one per row.
struct ShakeWorld {
  /// A main camera at position whose up axis is `up`, rolled about its forward axis.
  engine::Camera& MainCamera(Vec3 position, float rollDegrees) {
    engine::SceneObject& object = runtime.CreateObject("Main Camera");
    // Only the z angle is set. A roll of 0 leaves up at +y, while 90 degrees turns it to -x, so
    // "down the camera" becomes world +x.
    object.GetTransform().SetPose(position, engine::EulerDegrees({0.0f, 0.0f, rollDegrees}));
    return object.AddComponent<engine::Camera>();
  }
  /// An impulse source on a new child of parent: a plain push of strength 1 over one second.
  engine::CameraImpulseSource& Source(engine::SceneObject& parent, const std::string& name) {
    engine::CameraImpulseSource& source = runtime.CreateChild(parent, name).AddComponent<engine::CameraImpulseSource>();
    // With no oscillation the push keeps one direction and just fades, so a test can predict the
    // offset at a given moment.
    source.signal.frequency = 0.0f;
    source.signal.duration = 1.0f;
    return source;
  }
  /// A listening shot where the impulses are heard.
  engine::VirtualCamera& Listener(Vec3 position) {
    engine::SceneObject& object = runtime.CreateObject("listener");
    object.GetTransform().SetPosition(position);
    object.AddComponent<engine::CameraImpulseListener>();
    return object.AddComponent<engine::VirtualCamera>();
  }
  /// Builds the manager (inactive first, so its children exist at its creation step).
  SimpleCameraShakeManager& Manager(const std::vector<std::string>& sources, const std::string& inactive = {}) {
    engine::SceneObject& object = runtime.CreateObject("Shakes");
    object.SetActive(false);
    for (const std::string& name : sources) Source(object, name);
    // The child is switched off after its source is added. An empty name adds no such child.
    if (!inactive.empty()) Source(object, inactive).Owner().SetActive(false);
    SimpleCameraShakeManager& manager = object.AddComponent<SimpleCameraShakeManager>();
    object.SetActive(true);
    return manager;
  }

  // Singletons are kept per runtime, so a fresh ShakeWorld starts without a manager from an
  // earlier one.
  engine::Runtime runtime;
};

// Inheriting the helpers lets a test call them directly. The table test below uses plain TEST,
// since it needs a new world for each row.
struct CameraShake : testing::Test, ShakeWorld {};

// The manager is added last and the object activated after it, so registration sees the finished
// hierarchy: a source on the object itself, one two levels down, one direct child and one inactive
// child.
TEST_F(CameraShake, RegistersEverySourceOnItAndBelowByObjectName) {
  engine::SceneObject& object = runtime.CreateObject("Shakes");
  object.SetActive(false);
  object.AddComponent<engine::CameraImpulseSource>();
  engine::SceneObject& group = runtime.CreateChild(object, "landings");
  Source(group, "heli_land");
  Source(object, "lava");
  Source(object, "game_over").Owner().SetActive(false);
  SimpleCameraShakeManager& manager = object.AddComponent<SimpleCameraShakeManager>();
  object.SetActive(true);

  std::vector<std::string> names;
  for (const auto& [name, source] : manager.Shakes()) names.push_back(name);
  // The map iterates in key order, not in hierarchy order. Byte-wise comparison puts the capital S
  // of "Shakes" before the lower-case names.
  EXPECT_EQ(names, (std::vector<std::string>{"Shakes", "game_over", "heli_land", "lava"}))
      << "its own object, descendants at any depth, inactive ones included";
  EXPECT_EQ(SimpleCameraShakeManager::Instance(), &manager);
}

TEST_F(CameraShake, TwoSourcesOfOneNameStopTheRegistration) {
  // Announced before Manager() runs, because the clash is logged while the manager is being
  // created.
  test_support::ExpectErrorLog("two impulse sources are named \"lava\"");
  // The children get sibling indices 0 to 3. The walk stops at the second "lava", index 2, so
  // "heli_land" at index 3 is never reached, while index 1 stays registered.
  SimpleCameraShakeManager& manager = Manager({"gold_digger", "lava", "lava", "heli_land"});
  std::vector<std::string> names;
  for (const auto& [name, source] : manager.Shakes()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"gold_digger", "lava"})) << "sources after the clash are not registered";
  EXPECT_EQ(manager.Shakes().at("lava")->Owner().SiblingIndex(), 1) << "the first of the two is kept";
}

// Each row gives the expected unit direction of the push. Rolling by 90 degrees tells the camera's
// own down axis apart from world down, which would give the same answer for an upright camera.
TEST(CameraShakeJolt, DownTheCamerasOwnUpAxis) {
  struct Case {
    const char* name;
    float roll;
    Vec3 jolt;
  };
  const std::vector<Case> cases = {
      {"upright camera: straight down", 0.0f, {0.0f, -1.0f, 0.0f}},
      {"camera rolled 90 degrees: sideways in the world", 90.0f, {1.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShakeWorld world;  // each case has its own singleton slot
    world.MainCamera(Vec3(0.0f, 5.0f, -10.0f), c.roll);
    SimpleCameraShakeManager& manager = world.Manager({"lava"});
    engine::VirtualCamera& shot = world.Listener(Vec3(0.0f, 5.0f, -10.0f));
    // This frame settles the shot before the shake; the one after it moves the push a quarter
    // second on.
    world.runtime.Frame(0.25);
    manager.Shake("lava");
    world.runtime.Frame(0.25);
    const Vec3 offset = shot.State().position - Vec3(0.0f, 5.0f, -10.0f);
    // A quarter of the one-second push has passed, so 0.75 of its strength is left. The upright
    // row expects an offset of (0, -0.75, 0), the rolled row (0.75, 0, 0).
    EXPECT_NEAR(glm::length(offset - c.jolt * 0.75f), 0.0f, 1e-4f);
  }
}

// There is no main camera in either half. The log is still empty after the unknown key, which
// shows that the key is looked up before the camera is asked for; a known key then reaches the
// camera check and warns.
TEST_F(CameraShake, UnknownKeysAndMissingCamerasPlayNothing) {
  SimpleCameraShakeManager& manager = Manager({"lava"});
  manager.Shake("no_such_shake");
  EXPECT_EQ(engine::CameraImpulses::Of(runtime).ActiveCount(), 0u);
  EXPECT_TRUE(test_support::CapturedLog().empty()) << "an unknown key reports nothing";

  manager.Shake("lava");
  EXPECT_EQ(engine::CameraImpulses::Of(runtime).ActiveCount(), 0u);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "no main camera"));
}

// The first camera exists when the manager is created and is gone before the shake, so a camera
// remembered from creation would not do. The replacement is rolled by 90 degrees, which turns the
// push to +x; the first camera's up axis would have left x at 0.
TEST_F(CameraShake, ANewMainCameraAfterASceneChangeIsUsed) {
  engine::Camera& first = MainCamera(Vec3(0.0f), 0.0f);
  SimpleCameraShakeManager& manager = Manager({"lava"});
  runtime.Destroy(first.Owner());
  runtime.Frame(0.25);
  MainCamera(Vec3(0.0f, 5.0f, -10.0f), 90.0f);
  engine::VirtualCamera& shot = Listener(Vec3(0.0f, 5.0f, -10.0f));
  runtime.Frame(0.25);
  manager.Shake("lava");
  runtime.Frame(0.25);
  EXPECT_NEAR(shot.State().position.x, 0.75f, 1e-4f) << "the jolt follows the new camera's up axis";
}

TEST_F(CameraShake, CollectionLoadsPresetsInOrder) {
  // Registration comes before Load, which has to resolve the asset type named in the JSON.
  PelkoBase::RegisterFrameworkTypes();
  engine::Resources& resources = engine::Resources::Of(runtime);
  framework_test::ContentFolder folder(resources);
  folder.Write("Resources/Shakes.json", R"({"asset": "CameraShakeCollection", "fields": {"shakes": [
    {"key": "lava", "fullDuration": 0.4, "fullStrength": [0, 2, 0], "vibrato": 30, "randomness": 10, "fadeOut": false},
    {"key": "game_over"}]}})");
  const auto collection = resources.Load<PelkoBase::CameraShakeCollection>("Shakes");
  ASSERT_TRUE(collection);
  std::vector<std::string> keys;
  for (const PelkoBase::ShakeConfig& shake : *collection) keys.push_back(shake.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"lava", "game_over"}));
  const PelkoBase::ShakeConfig& lava = collection->shakes[0];
  EXPECT_FLOAT_EQ(lava.fullDuration, 0.4f);
  EXPECT_EQ(lava.fullStrength, Vec3(0.0f, 2.0f, 0.0f));
  EXPECT_EQ(lava.vibrato, 30);
  EXPECT_FALSE(lava.fadeOut);
  // The second entry gives nothing but its key, so the values below are the defaults of
  // ShakeConfig.
  const PelkoBase::ShakeConfig& defaults = collection->shakes[1];
  EXPECT_FLOAT_EQ(defaults.fullDuration, 1.0f);
  EXPECT_EQ(defaults.fullStrength, Vec3(1.0f));
  EXPECT_EQ(defaults.vibrato, 90);
  EXPECT_FLOAT_EQ(defaults.randomness, 90.0f);
  EXPECT_TRUE(defaults.fadeOut);
}

}  // namespace
