// The authored pile, popups and sounds, loaded as the game loads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/runtime.h"
#include "game/game_types.h"
#include "game/player/pile/money_pickup_feedback.h"
#include "game/player/pile/money_pile.h"
#include "game/player/pile/money_player.h"
#include "game/player/pile/player_invest_feedback.h"
#include "game/presentation/audio_sfx_group.h"
#include "tests/game/shipped_content_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class PileContentTest : public game_test::ShippedContentFixture<> {};

TEST_F(PileContentTest, ThePileStacksTheAuthoredBillsWithoutAnErrorLine) {
  MoneyPile* pile = Make("Pile/MoneyPile").GetComponent<MoneyPile>();
  ASSERT_TRUE(pile);
  pile->SetMoney(40.0f);
  EXPECT_GT(pile->Count(), 20);
  runtime.RunFrames(2);
  // Taken from the pile's own values, because the worths and the buffer size are authored data. A
  // count that divides evenly by the buffer size still gives one further part.
  EXPECT_EQ(pile->GetPilePartsCount(), pile->Count() / pile->pilePartBufferSize + 1);
  pile->UpdateOnChange(60.0f, UpdateMethod::Fast);
  runtime.RunFrames(30);
  // A loss after the gain brings both directions of change, with their authored effects, under the
  // error check at the end.
  pile->UpdateOnChange(5.0f, UpdateMethod::Normal);
  runtime.RunFrames(120);  // spawned effects remove themselves meanwhile
  EXPECT_GT(pile->GetGlobalTop().y, 0.0f);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

// Vertices the pile draws now: an authored stand-in mesh on the merged part
// would show as a block on the runner's back before any bill is stacked.
int DrawnVertices(const engine::SceneObject& pile) {
  // A bill can be drawn by its own renderer or through a merged part, so both kinds are gathered
  // and added up. Inactive objects and disabled components are left out, as they draw nothing.
  std::vector<engine::MeshRenderer*> renderers;
  pile.GetComponentsInChildren(renderers);
  int vertices = 0;
  for (const engine::MeshRenderer* renderer : renderers) {
    if (renderer->IsActiveAndEnabled() && renderer->mesh && renderer->mesh->GetMesh()) {
      vertices += static_cast<int>(renderer->mesh->GetMesh()->VertexCount());
    }
  }
  std::vector<engine::MeshBatch*> batches;
  pile.GetComponentsInChildren(batches);
  for (const engine::MeshBatch* batch : batches) {
    if (batch->IsActiveAndEnabled() && batch->mesh && batch->material) {
      // A batch draws its mesh once per transform it holds: 24 vertices with 10 transforms add
      // 240, and an enabled batch without transforms adds nothing.
      vertices += static_cast<int>(batch->mesh->GetMesh()->VertexCount() * batch->Count());
    }
  }
  return vertices;
}

TEST_F(PileContentTest, AnEmptyPileDrawsNothing) {
  engine::SceneObject& object = Make("Pile/MoneyPile");
  MoneyPile* pile = object.GetComponent<MoneyPile>();
  ASSERT_TRUE(pile);
  // Lets the pile's components start and update first, so that whatever they leave enabled is
  // counted.
  runtime.RunFrames(2);
  EXPECT_EQ(DrawnVertices(object), 0) << "before the first bill";
  pile->SetMoney(10.0f);
  runtime.RunFrames(2);
  EXPECT_GT(DrawnVertices(object), 0);
  pile->SetMoney(0.0f);
  runtime.RunFrames(2);
  EXPECT_EQ(DrawnVertices(object), 0) << "after the last bill";
}

// Every mesh the pile draws, with the version it has: a sway that merged or
// edited meshes would show here as a new mesh or a new version.
std::vector<std::pair<const engine::Mesh*, std::uint64_t>> DrawnMeshes(const engine::SceneObject& pile) {
  // Renderers come first and batches second, so two snapshots are equal only when the same meshes
  // appear in the same order with the same versions. The raw pointers serve as identities and do
  // not keep the meshes alive.
  std::vector<std::pair<const engine::Mesh*, std::uint64_t>> meshes;
  auto add = [&meshes](const std::shared_ptr<engine::MeshAsset>& asset) {
    // A null asset and an asset without a mesh both end up as null here and are skipped.
    if (const engine::Mesh* mesh = asset ? asset->GetMesh().get() : nullptr) meshes.emplace_back(mesh, mesh->Version());
  };
  std::vector<engine::MeshRenderer*> renderers;
  pile.GetComponentsInChildren(renderers);
  for (const engine::MeshRenderer* renderer : renderers) {
    if (renderer->IsActiveAndEnabled()) add(renderer->mesh);
  }
  std::vector<engine::MeshBatch*> batches;
  pile.GetComponentsInChildren(batches);
  for (const engine::MeshBatch* batch : batches) {
    // The number of transforms is not looked at, so moving the bills of a batch leaves the
    // snapshot as it was.
    if (batch->IsActiveAndEnabled()) add(batch->mesh);
  }
  return meshes;
}

TEST_F(PileContentTest, TheSwayMovesTheBillsWithoutTouchingAMesh) {
  engine::SceneObject& object = Make("Pile/MoneyPile");
  MoneyPile* pile = object.GetComponent<MoneyPile>();
  ASSERT_TRUE(pile);
  pile->SetMoney(40.0f);
  runtime.RunFrames(60);  // stacked and settled
  const auto before = DrawnMeshes(object);
  ASSERT_FALSE(before.empty());
  const int top = pile->Count() - 1;
  // The resting place is measured, not taken as 0, since a layout with several columns can put the
  // top bill off centre.
  const float settled = pile->Bill(top)->GetTransform().LocalPosition().x;
  float swayed = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    // Set before each frame because the pile uses a move up in one. Fifteen frames one way and
    // fifteen the other push it to both sides.
    pile->SetLastPlayerMove(frame < 15 ? 0.05f : -0.05f);
    runtime.RunFrames(1);
    // Keeps the largest offset seen, as the bill may be close to its resting place again by the
    // last frame.
    swayed = std::max(swayed, std::abs(pile->Bill(top)->GetTransform().LocalPosition().x - settled));
  }
  EXPECT_GT(swayed, 0.01f) << "the top bill did not sway";
  EXPECT_EQ(DrawnMeshes(object), before);
}

TEST_F(PileContentTest, ThePopupsPlayTheirStatesWithoutAnErrorLine) {
  auto* money = Make("Pile/MoneyPickupFeedback").GetComponent<MoneyPickupFeedback>();
  auto* invest = Make("Pile/PlayerInvestFeedback").GetComponent<PlayerInvestFeedback>();
  ASSERT_TRUE(money && invest);
  money->Play(25);
  // The loss follows the gain with no frame between them and must leave the gain's text alone,
  // which still reads +25k below.
  money->Play(-4);
  invest->Play(12.0f);
  runtime.RunFrames(5);
  EXPECT_EQ(money->addAnimator->Text(), "+25k");
  EXPECT_TRUE(invest->win->Owner().ActiveInHierarchy());
  EXPECT_FALSE(invest->loose->Owner().ActiveInHierarchy());
  runtime.RunFrames(90);  // every popup back in its hidden state
  EXPECT_FALSE(invest->win->Owner().ActiveInHierarchy());
  // The winning popup has gone inactive by now, so a negative amount starts with it hidden and has
  // to bring up the other one.
  invest->Play(-8.0f);
  runtime.RunFrames(5);
  EXPECT_TRUE(invest->loose->Owner().ActiveInHierarchy());
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_F(PileContentTest, EverySoundNamesItsItemAndHasItsClipFile) {
  const auto group = resources.Load<AudioSfxGroup>("Audio/SfxGroup");
  ASSERT_TRUE(group);
  // A lower bound: adding a sound keeps the test passing, while dropping below 13 fails it.
  EXPECT_GE(group->soundFxs.size(), 13u);
  for (const auto& sound : group->soundFxs) {
    ASSERT_TRUE(sound);
    SCOPED_TRACE(sound->Name());
    ASSERT_EQ(sound->clips.size(), 1u);
    ASSERT_TRUE(sound->clips[0].clip);
    // The clip asset refers to a separate audio file, so its presence on disk is checked by
    // itself; the audio is not decoded here.
    EXPECT_TRUE(
        std::filesystem::exists(sound->clips[0].clip->FileIn(test_support::ShippedContentFolder() / "Resources")));
  }
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_F(PileContentTest, EveryFileOfTheRunnersLookAndSoundLoadsWithoutAnErrorLine) {
  int files = 0;
  for (const char* folder : {"Characters", "Pile", "Audio/Sfx"}) {
    const std::filesystem::path root = test_support::ShippedContentFolder() / "Resources";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() != ".json") continue;
      // Turns a file into the name the resources are loaded by: relative to the root, without
      // extension and with forward slashes on each platform, so Pile/MoneyPile.json becomes
      // Pile/MoneyPile.
      std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
      SCOPED_TRACE(path);
      std::ifstream file(entry.path());
      const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      // A file is a template when its first quoted string is "template". In a text starting
      // {"template" both searches give 1; a "template" further down gives a later position than
      // the first quote, and the file loads as an asset. A text without quotes gives npos twice
      // and goes down the template path.
      if (text.find("\"template\"") == text.find_first_of('"')) {
        EXPECT_TRUE(resources.LoadTemplate(path));
      } else {
        EXPECT_TRUE(resources.Load<engine::Asset>(path));
      }
      ++files;
    }
  }
  // Guards against a pass on nothing: with empty folders the loop would load no file and log no
  // error.
  EXPECT_GT(files, 50);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

}  // namespace
