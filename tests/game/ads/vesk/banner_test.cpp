#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/pelko_ads_vesk.h"
#include "tests/game/ads/vesk/ads_scene.h"

namespace {

using ads_test::AdsScene;

/// Records what the facade asks of the banner.
class BannerDriver final : public engine::MediationAdsDriver {
 public:
  void OnBannerLoadRequested(engine::BannerPosition position) override {
    calls.push_back(position == engine::BannerPosition::Top ? "load top" : "load bottom");
  }
  void OnBannerShowRequested() override { calls.push_back("show"); }
  void OnBannerHideRequested() override { calls.push_back("hide"); }

  std::vector<std::string> calls;
};

// The UI makes room for a top banner while it is up; a bottom banner needs none.
TEST(Banner, TheUiMakesRoomForATopBanner) {
  for (const bool top : {true, false}) {
    SCOPED_TRACE(top ? "top" : "bottom");
    AdsScene scene;
    BannerDriver driver;
    scene.ads.SetDriver(&driver);
    scene.SetRemote({{"B_BANNER_SCREEN_TOP", top}});
    scene.MakeFacade();
    const float room = top ? -Ads::PelkoAdsVesk::BANNER_ROOM : 0.0f;
    EXPECT_EQ(driver.calls, std::vector<std::string>{top ? "load top" : "load bottom"});
    scene.ads.onBannerLoaded.Invoke();
    EXPECT_EQ(scene.offset->Value(), room);
    EXPECT_EQ(scene.content->GetTransform().LocalPosition().y, room);
    EXPECT_EQ(driver.calls.back(), "show");
    scene.ads.onBannerScreenDismissed.Invoke();
    EXPECT_EQ(scene.offset->Value(), 0.0f);
    scene.ads.onBannerScreenPresented.Invoke();
    EXPECT_EQ(scene.offset->Value(), room);
    scene.ads.onBannerLoadFailed.Invoke("no fill");
    EXPECT_EQ(scene.offset->Value(), 0.0f);
    EXPECT_EQ(scene.content->GetTransform().LocalPosition().y, 0.0f);
    scene.ads.SetDriver(nullptr);
  }
}

// Main asks for the banner on its first frame, before the SDK is ready: the
// banner then shows once it has loaded, not at the early call.
TEST(Banner, ShowsOnlyOnceTheSdkIsReady) {
  AdsScene scene;
  BannerDriver driver;
  scene.ads.SetDriver(&driver);
  scene.facade = std::make_unique<Ads::PelkoAdsVesk>(scene.runtime);
  scene.facade->ShowBanner("");
  EXPECT_TRUE(driver.calls.empty());
  scene.InitializeSdk();
  scene.facade->ShowBanner("");
  scene.facade->HideBanner();
  EXPECT_EQ(driver.calls, (std::vector<std::string>{"load bottom", "show", "hide"}));
  scene.ads.SetDriver(nullptr);
}

}  // namespace
