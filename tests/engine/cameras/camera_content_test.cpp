/*
 * Builds cameras from JSON instead of code and checks that they drive the brain like hand-made
 * ones. The fixture registers the camera types, writes a rig template and a blend table to a
 * temporary folder and points the runtime's resources at it before the test body runs. The test
 * then loads both by their path below Resources, without the extension, instantiates the rig and
 * runs frames to see which camera goes live.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/cameras/register_camera_types.h"
#include "tests/engine/cameras/camera_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using camera_test::CameraFixture;
using camera_test::Near;
using engine::Vec3;

// A rig: a follow target, a transposer camera bound to it, and a mixing camera with two shots.
const char* kRig = R"({"template": {
  "name": "Rig",
  "children": [
    {"name": "followTarget", "id": "target", "transform": {"position": [0, 0, 5]}},
    {"name": "runCam", "components": [{"type": "VirtualCamera", "fields": {
       "priority": 20, "follow": {"ref": "target"}, "useLens": true, "lens": {"fieldOfView": 45},
       "body": {"kind": "Transposer", "binding": "WorldSpace", "followOffset": [0, 2, -6], "damping": [0, 0, 0]},
       "aim": {"kind": "LookAt"}, "lookAt": {"ref": "target"}}}]},
    {"name": "mix", "components": [{"type": "MixingCamera", "fields": {"priority": 5, "weights": [0.5, 0.5]}}],
     "children": [
       {"name": "a", "transform": {"position": [0, 0, 0]}, "components": [{"type": "VirtualCamera"}]},
       {"name": "b", "transform": {"position": [4, 0, 0]}, "components": [{"type": "VirtualCamera"}]}]}]
}})";

const char* kBlends = R"({"asset": "CameraBlendTable", "fields": {"rules": [
  {"from": "*", "to": "runCam", "blend": {"style": "Custom", "duration": 0.5, "customCurve": [[0, 0], [1, 1]]}}]}})";

struct CamerasContent : CameraFixture {
  CamerasContent() {
    engine::RegisterCameraTypes();
    folder.Write("Resources/Rigs/Rig.json", kRig);
    folder.Write("Resources/Rigs/Blends.json", kBlends);
    resources.SetContentRoot(folder.Path());
  }

  test_support::TempDir folder;
  // The runtime belongs to the base class, so it already exists when this reference is bound.
  engine::Resources& resources = engine::Resources::Of(runtime);
};

TEST_F(CamerasContent, RigTemplateInstantiatesWorkingCameras) {
  const auto blends = resources.Load<engine::CameraBlendTable>("Rigs/Blends");
  ASSERT_TRUE(blends);
  EXPECT_FLOAT_EQ(brain->BlendFor("startCam", "runCam").duration, 1.0f) << "the default blend before the table";
  brain->customBlends = blends;
  // The table's rule matches a blend from any camera to runCam, so its 0.5 seconds win over the
  // brain's default of 1.
  EXPECT_FLOAT_EQ(brain->BlendFor("startCam", "runCam").duration, 0.5f);

  const engine::Ref<engine::SceneObject> rigTemplate = resources.LoadTemplate("Rigs/Rig");
  ASSERT_TRUE(rigTemplate);
  engine::SceneObject& rig = runtime.Instantiate(*rigTemplate);
  auto* run = rig.Find("runCam")->GetComponent<engine::VirtualCamera>();
  auto* mix = rig.Find("mix")->GetComponent<engine::MixingCamera>();
  ASSERT_TRUE(run && mix);
  EXPECT_EQ(run->follow.Get(), rig.Find("followTarget")) << "the clone follows its own target";

  Frames(1);
  EXPECT_EQ(LiveName(), "runCam");
  // The target at z 5 plus the world offset (0, 2, -6) gives (0, 2, -1).
  EXPECT_TRUE(Near(run->State().position, Vec3(0.0f, 2.0f, -1.0f)));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
  // With the priority 20 camera out, the mix at priority 5 takes over.
  run->Owner().SetActive(false);
  Frames(1);
  EXPECT_EQ(LiveName(), "mix");
  // Equal weights put the mix halfway between its children at x 0 and x 4.
  EXPECT_TRUE(Near(mix->State().position, Vec3(2.0f, 0.0f, 0.0f)));
}

}  // namespace
