#include "game/framework/services/game_services.h"

#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/framework/ads/pelko_ads_dummy.h"

namespace {

class FakeOwner final : public engine::Component, public GameFacades {
 public:
  engine::TouchInput* TouchInput() const override { return nullptr; }
  PelkoBase::PelkoAds* PelkoAds() const override { return ads.get(); }
  PelkoBase::PelkoAnalytics* PelkoAnalytics() const override { return nullptr; }
  std::unique_ptr<PelkoBase::PelkoAds> ads = std::make_unique<PelkoBase::PelkoAdsDummy>();
};

// A piece may read the services after their owner is gone (a panel closing
// while the scene unloads): it must see none, never the owner's freed facades.
TEST(GameServicesTest, ReadsNoneWithoutAProviderAndOnceItIsDestroyed) {
  engine::Runtime runtime;
  GameServices& services = GameServices::Of(runtime);
  EXPECT_EQ(services.Ads(), nullptr);

  engine::SceneObject& object = runtime.CreateObject("Owner");
  FakeOwner& owner = object.AddComponent<FakeOwner>();
  services.Provide(owner);
  EXPECT_EQ(services.Ads(), owner.ads.get());

  runtime.Destroy(object);
  runtime.RunFrames(1);
  EXPECT_EQ(services.Ads(), nullptr);
  EXPECT_EQ(services.Analytics(), nullptr);
  EXPECT_EQ(services.TouchInput(), nullptr);
}

}  // namespace
