/*
 * Presents one of three multiplier games, picked by level, next to a no-thanks button. Show hides
 * all the games, chooses and resets one, and unlocks the buttons. Done turns true on a value, a
 * decline or a missing game, and Multiplier then gives the factor to apply.
 */
#include "game/screens/end_flow/multipliers/game_done_extra_multiplier.h"

#include "engine/scene/scene_object.h"
#include "game/app/save/save_game_manager.h"
#include "game/screens/end_flow/multipliers/multiplier_buttons.h"
#include "game/screens/end_flow/multipliers/rewarded_video.h"
#include "game/screens/screen_buttons.h"

void GameDoneExtraMultiplier::Describe(engine::TypeBuilder<GameDoneExtraMultiplier>& t) {
  t.Field<&GameDoneExtraMultiplier::basic>("basic");
  t.Field<&GameDoneExtraMultiplier::tapTime>("tapTime");
  t.Field<&GameDoneExtraMultiplier::wheel>("wheel");
  t.Field<&GameDoneExtraMultiplier::buttons>("buttons");
  t.Field<&GameDoneExtraMultiplier::noThanksBtn>("noThanksBtn");
}

void GameDoneExtraMultiplier::Awake() { BindButton(noThanksBtn, this, &GameDoneExtraMultiplier::OnNoThanks); }

void GameDoneExtraMultiplier::Show() {
  noThanksClicked = false;
  Owner().SetActive(true);
  // A game left active by an earlier showing would otherwise stand beside the new choice.
  for (GameDoneMultiplyBase* game : Games()) {
    if (game) game->Owner().SetActive(false);
  }
  if (noThanksBtn) noThanksBtn->Owner().SetActive(true);
  const SaveGameManager* save = SaveGameManager::Instance();
  currentMultiplier = GameForLevel(save ? save->CurrentLevel() : 0);
  if (currentMultiplier) {
    // With no video ready the game's object stays hidden, yet it remains the current game, so Done
    // is not true by default and the no-thanks button ends the wait.
    if (RewardedVideoReady(GetRuntime())) currentMultiplier->Owner().SetActive(true);
    currentMultiplier->Init();
  }
  SetInteractable(buttons, true);
}

engine::Ref<GameDoneMultiplyBase> GameDoneExtraMultiplier::GameForLevel(int level) const {
  // Level 7 leaves 1 and gets the claim button; level 9 leaves 0 and gets the wheel, as does the
  // level 0 used without a save.
  switch (level % 3) {
    case 0:
      return wheel;
    case 1:
      return basic;
    default:
      return tapTime;
  }
}

void GameDoneExtraMultiplier::Hide() {
  if (!Owner().ActiveSelf()) return;
  if (currentMultiplier) currentMultiplier->Hide();
  Owner().SetActive(false);
}

bool GameDoneExtraMultiplier::Done() const {
  return noThanksClicked || !currentMultiplier || currentMultiplier->HasValue();
}

int GameDoneExtraMultiplier::Multiplier() const {
  // A decline without a value yields 1, which leaves the earnings unchanged.
  return currentMultiplier && currentMultiplier->HasValue() ? currentMultiplier->Value() : 1;
}

void GameDoneExtraMultiplier::OnNoThanks() {
  SetInteractable(buttons, false);
  noThanksClicked = true;
}

void GameDoneExtraMultiplier::HideNoThanks() {
  if (noThanksBtn) noThanksBtn->Owner().SetActive(false);
}
