// MeshReplacer: the money models take their variant mesh exactly while the
// remote switch is on.

#include "game/presentation/effects/mesh_replacer.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/render/mesh_batch.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/sdk/remote_config_client.h"

namespace {

using engine::MeshAsset;
using engine::MeshPrimitive;

// A variant alone is not enough, and neither is the switch: with the switch on but no variant, the
// authored mesh must stay rather than be replaced by null.
TEST(MeshReplacerTest, TheVariantReplacesTheAuthoredMeshOnlyWhileTheSwitchIsOn) {
  const struct {
    bool fluffy;
    bool hasVariant;
    bool replaced;
  } cases[] = {{false, true, false}, {true, true, true}, {true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "fluffy " << c.fluffy << ", variant " << c.hasVariant);
    // Each case gets its own runtime, so neither the switch value nor an already replaced mesh
    // carries over. The switch is set before the objects exist, so they find it in place from
    // their first frame.
    engine::Runtime runtime;
    ASSERT_TRUE(engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"B_FLUFFY_MONEY", c.fluffy}}));
    const auto authored = MeshAsset::FromPrimitive(MeshPrimitive::Box);
    const auto variant = MeshAsset::FromPrimitive(MeshPrimitive::Sphere);
    // A bill drawn on its own and the pile's batch of bills.
    engine::SceneObject& bill = runtime.CreateObject("Bill");
    auto& renderer = bill.AddComponent<engine::MeshRenderer>();
    renderer.mesh = authored;
    bill.AddComponent<MeshReplacer>().mesh = c.hasVariant ? variant : nullptr;
    engine::SceneObject& pile = runtime.CreateObject("Pile");
    auto& batch = pile.AddComponent<engine::MeshBatch>();
    batch.mesh = authored;
    pile.AddComponent<MeshReplacer>().mesh = c.hasVariant ? variant : nullptr;
    // The replacement is checked only after a frame has run. Box and sphere are separate assets,
    // so the comparison tells which of the two the renderer and the batch hold.
    runtime.RunFrames(1);
    const auto expected = c.replaced ? variant : authored;
    EXPECT_EQ(renderer.mesh, expected);
    EXPECT_EQ(batch.mesh, expected);
  }
}

}  // namespace
