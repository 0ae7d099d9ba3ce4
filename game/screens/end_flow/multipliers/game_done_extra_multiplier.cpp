#include "game/screens/end_flow/multipliers/game_done_extra_multiplier.h"

#include "game/screens/screen_buttons.h"

void GameDoneExtraMultiplier::Describe(engine::TypeBuilder<GameDoneExtraMultiplier>& t) {
  t.Field<&GameDoneExtraMultiplier::noThanksBtn>("noThanksBtn");
}

void GameDoneExtraMultiplier::Show() {
  noThanksClicked = false;
  Owner().SetActive(true);
}

void GameDoneExtraMultiplier::Hide() {
  if (Owner().ActiveSelf()) Owner().SetActive(false);
}

bool GameDoneExtraMultiplier::Done() const {
  return noThanksClicked || !currentMultiplier || currentMultiplier->HasValue();
}

int GameDoneExtraMultiplier::Multiplier() const {
  return currentMultiplier && currentMultiplier->HasValue() ? currentMultiplier->Value() : 1;
}

void GameDoneExtraMultiplier::OnNoThanks() { noThanksClicked = true; }
