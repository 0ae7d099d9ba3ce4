/*
 * Offers a cash pile when the level and the ad service both allow it, and trades the runner's
 * touch for a rewarded video. Start settles the pile's visibility and its sign once. OnPickUp asks
 * the ad service again, since readiness may have changed in between.
 */
#include "game/track/pickups/pickup_rv.h"

#include "engine/scene/runtime.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/services/game_services.h"
#include "game/run/players/player_base.h"

void PickupRV::Describe(engine::TypeBuilder<PickupRV>& t) {
  t.Base<Pickup>();
  t.Field<&PickupRV::sign>("sign");
  t.Field<&PickupRV::signWithText>("signWithText");
}

bool PickupRV::CanShowOnLevel() const {
  const int firstLevel = RemoteConfig::Of(GetRuntime()).RvPileFirstLevel();
  const SaveGameManager* save = SaveGameManager::Instance();
  // A first level of 0 or less turns the pile off on all levels, and so does a missing save. With
  // a first level of 4, level 3 gives false and level 4 gives true.
  return firstLevel > 0 && save && save->CurrentLevel() >= firstLevel;
}

void PickupRV::Start() {
  PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  const bool videoReady = ads && ads->IsRewardedVideoReady();
  Owner().SetActive(CanShowOnLevel() && videoReady);
  if (videoReady) ads->SuggestRewardedVideo(PLACEMENT);
  const bool withText = RemoteConfig::Of(GetRuntime()).RvPileSignText();
  if (sign) sign->SetActive(!withText);
  if (signWithText) signWithText->SetActive(withText);
}

void PickupRV::OnPickUp(PlayerBase& player) {
  Owner().SetActive(false);
  PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  // The pile is already off here, so a touch without a ready video uses it up with no reward.
  if (!ads || !ads->IsRewardedVideoReady()) return;
  // The video may outlive the level: the reward goes to the player only while it is there.
  const engine::Ref<PlayerBase> receiver(&player);
  // Copied so that the callback needs nothing from this pickup when the video ends.
  const int reward = value;
  ads->ShowRewardVideo(PLACEMENT,
                       [receiver, reward] {
                         if (PlayerBase* alive = receiver.Get()) alive->PickedUpMoney(reward, UpdateMethod::Normal);
                       },
                       {});
}
