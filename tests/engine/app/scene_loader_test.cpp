/*
 * Drives SceneLoader through a real Runtime, one frame at a time, against scene and resource files
 * written to a temporary folder. A load first reads the scene file, then loads the distinct
 * references it names in batches, and holds at HELD_PROGRESS until AllowSceneActivation is called.
 * The switch comes at the end of the frame that follows, and the load counts as done one frame
 * later. The fixture sets up the types, the content root and the scene source that each test
 * relies on.
 */
#include "engine/app/scene_loader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/resources.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

struct LoaderValue final : engine::Asset {
  static void Describe(engine::TypeBuilder<LoaderValue>&) {}
};

struct LoaderUser final : engine::Component {
  // The strings given here are the keys used under "fields" in the scene files below. The
  // component holds both an asset list and a template reference, so both kinds are loaded ahead.
  static void Describe(engine::TypeBuilder<LoaderUser>& t) {
    t.Field<&LoaderUser::values>("values");
    t.Field<&LoaderUser::piece>("piece");
  }
  std::vector<std::shared_ptr<LoaderValue>> values;
  engine::Ref<engine::SceneObject> piece;
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() {
    // Types are registered before any scene is loaded, because the files refer to them by name.
    engine::Registry().Add<LoaderValue>();
    engine::Registry().Add<LoaderUser>();
    std::filesystem::create_directories(content_ / "Scenes");
    std::filesystem::create_directories(content_ / "Resources" / "Loader");
    for (const char* name : {"A", "B"}) {
      std::ofstream(content_ / "Resources" / "Loader" / (std::string(name) + ".json")) << R"({"asset": "LoaderValue"})";
    }
    std::ofstream(content_ / "Resources" / "Loader" / "Piece.json") << R"({"template": {"name": "Piece"}})";
    engine::Resources::Of(runtime_).SetContentRoot(content_.Path());
    engine::Resources::InstallSceneSource(runtime_);
  }

  // Declared before runtime_ so that it is destroyed after it: the folder is still there while the
  // runtime shuts down.
  test_support::TempDir content_;
  engine::Runtime runtime_;
};

TEST_F(SceneLoaderTest, PreparesStepByStepHoldsAtNineTenthsAndSwitchesWhenAllowed) {
  // Three distinct references (one named twice): the file, one step for the three, then held.
  std::ofstream(content_ / "Scenes" / "Next.json")
      << R"({"scene": [{"name": "Root", "components": [{"type": "LoaderUser",
      "fields": {"values": [{"asset": "Loader/A"}, {"asset": "Loader/A"}, {"asset": "Loader/B"}],
                 "piece": {"template": "Loader/Piece"}}}]}]})";
  const auto load = engine::SceneLoader::Of(runtime_).LoadSceneAsync("Next");
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    runtime_.Frame(1.0 / 60.0);
    progress.push_back(load->Progress());
  }
  // The work is four units, the file and three distinct references. Frame one does the file, 0.9 *
  // 1/4 = 0.225; frame two loads all three in one batch and reaches 0.9. The other four frames
  // show that it stays there.
  EXPECT_EQ(progress, (std::vector<float>{0.9f * 1 / 4, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}));
  EXPECT_FALSE(load->IsDone());
  EXPECT_NE(runtime_.ActiveScene().Name(), "Next") << "activation is held";

  load->AllowSceneActivation();
  runtime_.Frame(1.0 / 60.0);
  EXPECT_EQ(runtime_.ActiveScene().Name(), "Next") << "switched at the end of the frame it was allowed";
  runtime_.Frame(1.0 / 60.0);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  const LoaderUser* user = runtime_.FindFirst<LoaderUser>();
  ASSERT_NE(user, nullptr);
  // The asset named twice fills two entries, although it counted once towards the progress.
  EXPECT_EQ(user->values.size(), 3u);
  EXPECT_TRUE(user->piece);
}

// The held value must be reached exactly, whatever the step count, or a loading
// screen waiting for it never lets the switch happen.
TEST_F(SceneLoaderTest, ReachesTheHeldProgressForEveryReferenceCount) {
  constexpr int PER_STEP = static_cast<int>(engine::SceneLoader::REFERENCES_PER_STEP);
  // Runs from no references to one past two full batches, which covers empty, partly filled and
  // exactly full last batches.
  for (int references = 0; references <= 2 * PER_STEP + 1; ++references) {
    std::string values;
    for (int i = 0; i < references; ++i) {
      const std::string name = "V" + std::to_string(i);
      std::ofstream(content_ / "Resources" / "Loader" / (name + ".json")) << R"({"asset": "LoaderValue"})";
      // A comma goes before every entry but the first, as JSON allows none after the last. The
      // first entry becomes {"asset": "Loader/V0"}.
      values += std::string(i ? ", " : "") + R"({"asset": "Loader/)" + name + R"("})";
    }
    std::ofstream(content_ / "Scenes" / "Counted.json")
        << R"({"scene": [{"name": "Root", "components": [{"type": "LoaderUser", "fields": {"values": [)" << values
        << "]}}]}]}";
    const auto load = engine::SceneLoader::Of(runtime_).LoadSceneAsync("Counted");
    // Rounds up to whole batches. If a batch held 4, then 5 references would give 1 + (5 + 3) / 4
    // = 3 steps, and none would give 1.
    const int steps = 1 + (references + PER_STEP - 1) / PER_STEP;  // the file, then the batches
    // Stops one step short, so the progress is checked just before and just after the last step.
    // With no references it runs no frame at all.
    for (int frame = 1; frame < steps; ++frame) runtime_.Frame(1.0 / 60.0);
    EXPECT_LT(load->Progress(), engine::SceneLoader::HELD_PROGRESS) << references << " references";
    runtime_.Frame(1.0 / 60.0);
    EXPECT_EQ(load->Progress(), engine::SceneLoader::HELD_PROGRESS) << references << " references";
    load->AllowSceneActivation();
    // The first frame makes the switch and the second lets the load report that it is done.
    runtime_.Frame(1.0 / 60.0);
    runtime_.Frame(1.0 / 60.0);
    EXPECT_TRUE(load->IsDone()) << references << " references";
  }
}

TEST_F(SceneLoaderTest, AMissingSceneIsNotPreparedAndTheSwitchReportsIt) {
  const auto load = engine::SceneLoader::Of(runtime_).LoadSceneAsync("Nowhere");
  load->AllowSceneActivation();
  // Set up twice because two error lines naming the scene are expected.
  test_support::ExpectErrorLog("Nowhere");
  test_support::ExpectErrorLog("Nowhere");
  // The limit of four frames turns a load that never finishes into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 4 && !load->IsDone(); ++i) runtime_.Frame(1.0 / 60.0);
  EXPECT_TRUE(load->IsDone());
}

}  // namespace
