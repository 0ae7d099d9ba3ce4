// The sample content folder (content/samples) is the format's worked example;
// it must load without a single error line.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/resources.h"
#include "tests/engine/assets/fixture_types.h"
#include "tests/support/shipped_content.h"

namespace assets_test {
namespace {

std::filesystem::path SamplesFolder() { return test_support::ShippedContentFolder() / "samples"; }

TEST(AssetsSamples, LoadWithoutErrors) {
  // No ContentFolder is made here, so the types have to be registered by hand before anything is
  // loaded.
  RegisterFixtureTypes();
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(SamplesFolder());
  // Lets the runtime find scenes by name under the content root set above.
  engine::Resources::InstallSceneSource(runtime);

  ASSERT_TRUE(runtime.LoadSceneNow("Sample"));
  engine::SceneObject* runner = runtime.FindObject("Runner");
  ASSERT_TRUE(runner);
  const Mover* mover = runner->GetComponent<Mover>();
  ASSERT_TRUE(mover);
  EXPECT_EQ(mover->target.Get(), runtime.FindObject("Goal"));
  // Templates are cached, so loading the coin here gives the same Mover that the scene refers to,
  // and the pointers can be compared.
  EXPECT_EQ(mover->buddy.Get(), resources.LoadTemplate<Mover>("Samples/Coin").Get());
  EXPECT_EQ(mover->palette, resources.Load<Palette>("Samples/Warm"));

  const auto tuning = resources.Load<Tuning>("Samples/Tuning");
  ASSERT_TRUE(tuning);
  EXPECT_NEAR(tuning->curve.Evaluate(0.5f), 1.2f, 1e-6f);
  // The scene and the tuning asset both refer to the palette and must share one object.
  EXPECT_EQ(tuning->palette, mover->palette);
}

}  // namespace
}  // namespace assets_test
