/*
 * OnEnable resets the offer and puts the box behind a video; once that is watched,
 * OnOpenVideoWatched leads to OnOpenGiftRewarded, which opens the box and then raises
 * onGiftRewarded. CanBeShown is a separate question for the caller to ask first, as enabling the
 * object does not check it.
 */
#include "game/screens/gifts/get_gift_screen.h"

#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/screens/gifts/gift_schedule.h"
#include "game/screens/screen_buttons.h"

void GetGiftScreen::Describe(engine::TypeBuilder<GetGiftScreen>& t) {
  t.Base<GiftScreen>();
  t.Field<&GetGiftScreen::giftRoot>("giftRoot");
  t.Field<&GetGiftScreen::firstLevel>("firstLevel");
  t.Field<&GetGiftScreen::occurence>("occurence").Range(1, 1000);
  t.Field<&GetGiftScreen::onGiftRewarded>("onGiftRewarded");
  t.Method<&GetGiftScreen::OnNoThanksClicked>("OnNoThanksClicked");
}

void GetGiftScreen::Awake() {
  BindButton(rvOpenButton, this, &GetGiftScreen::OnOpenGiftClicked);
  BindButton(getButton, this, &GetGiftScreen::OnGetClicked);
  BindButton(noThanks, this, &GetGiftScreen::OnNoThanksClicked);
  // The template argument is spelled out because this is a GetGiftScreen while the method pointer
  // belongs to GiftScreen, and the two have to agree on one class.
  BindButton<GiftScreen>(continueBtn, this, &GiftScreen::Close);
}

void GetGiftScreen::OnEnable() {
  ResetOffer();
  OfferVideo();
  if (noThanks) noThanks->Owner().SetActive(true);
}

bool GetGiftScreen::CanBeShown() const {
  const SaveGameManager* save = SaveGameManager::Instance();
  // Without a save there is no current level to judge, so the gift is not offered.
  if (!save) return false;
  const RemoteConfig& remote = RemoteConfig::Of(GetRuntime());
  return GiftSchedule::Due(save->CurrentLevel(), {.firstLevel = firstLevel,
                                                  .occurence = occurence,
                                                  .giftSetting = remote.GiftSetting(),
                                                  .useCityBuilder = remote.UseCityBuilder()});
}

void GetGiftScreen::OnOpenGiftClicked() { PlayOpenVideo(); }

void GetGiftScreen::OnOpenGiftRewarded() {
  if (rvOpenButton) rvOpenButton->Owner().SetActive(false);
  OpenBox();
  onGiftRewarded.Invoke();
}

void GetGiftScreen::OnGetClicked() {
  // A false result keeps the screen open, for instance so that an item can be followed by the
  // continue button.
  if (TakeReward()) Close();
}
