#pragma once
// A bare runtime for the ad facades: the save manager (for the level on
// screen), a UI manager whose content offset is watched, the publisher SDK and
// the mediation service with no driver, so that nothing loads or ends unless
// the test says so. Real time advances only by Run.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/sdk/analytics_client.h"
#include "engine/sdk/mediation_ads.h"
#include "engine/sdk/publisher_sdk.h"
#include "engine/sdk/remote_config_client.h"
#include "engine/ui/canvas.h"
#include "game/ads/pelko_ads_vesk.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"
#include "game/framework/ui/ui_manager.h"
#include "tests/support/temp_dir.h"

namespace ads_test {

using engine::FullScreenAdKind;

class AdsScene {
 public:
  /// Exact in binary, so that sums of steps hit whole seconds.
  static constexpr double DT = 1.0 / 64.0;

  AdsScene() {
    SaveLocation::Of(runtime).SetFolder(data.Path());
    save = &runtime.CreateObject("Save").AddComponent<SaveGameManager>();
    save->SetLevel(3);

    engine::SceneObject& root = runtime.CreateObject("UI");
    root.SetActive(false);
    root.AddComponent<engine::Canvas>();
    content = &runtime.CreateChild(root, "Content").AddComponent<engine::RectTransform>();
    ui = &root.AddComponent<PelkoBase::UiManager>();
    ui->uiElements = std::make_shared<PelkoBase::UiElementsCollection>();
    ui->content = engine::Ref<engine::RectTransform>(content);
    ui->contentOffset = offset;
    root.SetActive(true);

    analyticsConnection = engine::AnalyticsClient::Of(runtime).onTracked.Connect(
        engine::Listener<const nlohmann::json&>([this](const nlohmann::json& event) { tracked.push_back(event); }));
  }

  void SetRemote(const nlohmann::json& values) { engine::RemoteConfigClient::Of(runtime).SetSourceValues(values); }

  /// Initialises the publisher SDK (it reports at the next frame step).
  void InitializeSdk() {
    engine::PublisherSdk::Of(runtime).Initialize();
    runtime.Frame(DT);
  }

  /// The facade over an initialised SDK.
  Ads::PelkoAdsVesk& MakeFacade() {
    if (!engine::PublisherSdk::Of(runtime).IsInitialized()) InitializeSdk();
    facade = std::make_unique<Ads::PelkoAdsVesk>(runtime);
    return *facade;
  }

  void Run(double realSeconds) {
    for (double t = 0.0; t < realSeconds; t += DT) runtime.Frame(DT);
  }

  double Now() { return runtime.GetClock().RealTime(); }
  float TimeScale() { return runtime.GetClock().TimeScale(); }

  /// The custom analytics events, as {"event", "parameters"}.
  std::vector<nlohmann::json> CustomEvents() const {
    std::vector<nlohmann::json> custom;
    for (const nlohmann::json& event : tracked) {
      if (event.value("name", "") == "custom") custom.push_back({event["event"], event["parameters"]});
    }
    return custom;
  }

  test_support::TempDir data;
  engine::Runtime runtime;
  engine::MediationAds& ads = engine::MediationAds::Of(runtime);
  SaveGameManager* save = nullptr;
  PelkoBase::UiManager* ui = nullptr;
  engine::RectTransform* content = nullptr;
  std::shared_ptr<PelkoBase::FloatValue> offset = std::make_shared<PelkoBase::FloatValue>();
  std::vector<nlohmann::json> tracked;
  std::unique_ptr<Ads::PelkoAdsVesk> facade;

 private:
  engine::ScopedConnection analyticsConnection;
};

/// Counts a request's callbacks.
struct Outcome {
  int success = 0;
  int fail = 0;
  int done = 0;
  PelkoBase::PelkoAds::Callback Success() {
    return [this] { ++success; };
  }
  PelkoBase::PelkoAds::Callback Fail() {
    return [this] { ++fail; };
  }
  PelkoBase::PelkoAds::Callback Done() {
    return [this] { ++done; };
  }
};

}  // namespace ads_test
