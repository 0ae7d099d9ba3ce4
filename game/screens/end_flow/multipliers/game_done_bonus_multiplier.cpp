#include "game/screens/end_flow/multipliers/game_done_bonus_multiplier.h"

void GameDoneBonusMultiplier::Describe(engine::TypeBuilder<GameDoneBonusMultiplier>& t) {
  t.Field<&GameDoneBonusMultiplier::choiceButton>("choiceButton");
}

void GameDoneBonusMultiplier::Show() {
  Owner().SetActive(true);
  hasValue = true;
  done = true;
}

void GameDoneBonusMultiplier::Hide() { Owner().SetActive(false); }
