/*
 * Sets up the scene the island tests share and gives them short calls to drive it. The constructor
 * provides the services, starts a save in a temporary folder and fills the catalogue with three
 * items. A test then calls Build once with its spots, changes ownership through Own and focuses
 * the island, before or after one another as the case needs. The raw pointers kept here lead to
 * objects held by the runtime.
 */
#pragma once
// An island built in code: an Island with an orbital camera around a follow
// target at the origin, one item spot per catalogue item (a model renderer and
// a video button), the saved game the spots read ownership from, and ads the
// test answers by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/cameras/virtual_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/framework/ads/rewarded_video_button.h"
#include "game/framework/services/game_services.h"
#include "game/meta/island/buyable_item_instance.h"
#include "game/meta/items/meta_data.h"
#include "game/track/island/island.h"
#include "tests/game/app/save/started_save.h"
#include "tests/game/hand_answered_ads.h"
#include "tests/game/meta/items/fake_ledger.h"
#include "tests/support/temp_dir.h"

namespace island_test {

inline constexpr double STEP = 1.0 / 60.0;

// Offers only ads; touch input and analytics are null, so what the tests run must cope without
// them.
class Facades final : public engine::Component, public GameFacades {
 public:
  engine::TouchInput* TouchInput() const override { return nullptr; }
  PelkoBase::PelkoAds* PelkoAds() const override { return ads.get(); }
  PelkoBase::PelkoAnalytics* PelkoAnalytics() const override { return nullptr; }
  std::unique_ptr<game_test::HandAnsweredAds> ads = std::make_unique<game_test::HandAnsweredAds>();
};

class IslandTest : public ::testing::Test {
 protected:
  // The services are provided before the save starts and before any island is built, so a later
  // lookup finds the ads of this test.
  IslandTest() {
    Facades& facades = runtime.CreateObject("Services").AddComponent<Facades>();
    GameServices::Of(runtime).Provide(facades);
    ads = facades.ads.get();
    save = &save_test::StartSave(runtime, folder.Path(), SaveRules{});
    for (const char* id : {"item.a", "item.b", "item.c"}) catalogue->buyableItems.push_back(items_test::Item(id));
    // The save and the spots share one catalogue, so an unlock through it concerns the very items
    // the spots hold.
    save->metaData = catalogue;
  }

  // The index is not checked; valid ones are 0 to 2.
  const std::shared_ptr<BuyableItem>& ItemAt(int i) const { return catalogue->buyableItems[i]; }

  /// The island with a spot for each item given at the position given (its camera orbital unless said
  /// otherwise), switched on.
  Island& Build(const std::vector<std::pair<std::shared_ptr<BuyableItem>, engine::Vec3>>& spots,
                engine::CameraBodyKind body = engine::CameraBodyKind::OrbitalTransposer) {
    engine::SceneObject& root = runtime.CreateObject("Island");
    // Off until all spots are wired: item, metaData and the child objects must be in place when
    // the instances start.
    root.SetActive(false);
    island = &root.AddComponent<Island>();
    target = &runtime.CreateChild(root, "CameraTarget");
    engine::SceneObject& cam = runtime.CreateChild(root, "IslandCam");
    island->islandCam = &cam.AddComponent<engine::VirtualCamera>();
    island->islandCam->follow = target;
    island->islandCam->body.kind = body;
    island->islandCam->body.followOffset = {0.0f, 4.0f, -10.0f};
    for (const auto& [item, position] : spots) {
      // Gives names such as "Spot item.a", or "Spot empty" without an item, which a test looks for
      // in the log.
      engine::SceneObject& spot = runtime.CreateChild(root, "Spot " + (item ? item->internalId : "empty"));
      spot.GetTransform().SetLocalPosition(position);
      BuyableItemInstance& instance = spot.AddComponent<BuyableItemInstance>();
      instance.item = item;
      instance.metaData = catalogue;
      runtime.CreateChild(spot, "Model").AddComponent<engine::MeshRenderer>();
      PelkoBase::RewardedVideoButton& video =
          runtime.CreateChild(spot, "Video").AddComponent<PelkoBase::RewardedVideoButton>();
      video.placement = "IslandItem";
      video.onRewarded.AddListener(engine::Listener<>::Bind(&instance, &BuyableItemInstance::OnRVRewarded));
      // Added in the order of spots, so instances[i] belongs to spots[i].
      instances.push_back(&instance);
    }
    root.SetActive(true);
    return *island;
  }

  // Unlocks through the catalogue instead of writing to the save, so instances that already stand
  // learn of it at once.
  void Own(int i) { catalogue->UnlockItem(ItemAt(i), *save); }
  bool Owned(int i) const { return ItemAt(i)->IsBought(*save); }

  static bool RenderersOn(const BuyableItemInstance& instance) {
    for (const auto& renderer : instance.Renderers()) {
      if (!renderer->Enabled()) return false;
    }
    // An instance without renderers counts as off; otherwise the loop would pass an empty list as
    // all on.
    return !instance.Renderers().empty();
  }
  static bool VideoShown(const BuyableItemInstance& instance) {
    return instance.RvButton() && instance.RvButton()->Owner().ActiveSelf();
  }

  // Adding 0.5 rounds to the nearest frame: 0.3 s gives 18 frames even if the division lands just
  // under 18.
  void RunSeconds(double seconds) { runtime.RunFrames(static_cast<int>(seconds / STEP + 0.5), STEP); }

  engine::Runtime runtime;
  test_support::TempDir folder;
  game_test::HandAnsweredAds* ads = nullptr;
  SaveGameManager* save = nullptr;
  std::shared_ptr<MetaData> catalogue = std::make_shared<MetaData>();
  Island* island = nullptr;
  engine::SceneObject* target = nullptr;
  std::vector<BuyableItemInstance*> instances;
};

}  // namespace island_test
