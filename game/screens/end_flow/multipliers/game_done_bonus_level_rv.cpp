#include "game/screens/end_flow/multipliers/game_done_bonus_level_rv.h"

void GameDoneBonusLevelRv::Describe(engine::TypeBuilder<GameDoneBonusLevelRv>& t) {
  t.Field<&GameDoneBonusLevelRv::bonusLevelRvButton>("bonusLevelRvButton");
  t.Field<&GameDoneBonusLevelRv::noThanksButton>("noThanksButton");
  t.Field<&GameDoneBonusLevelRv::goToBonusLevel>("goToBonusLevel");
  t.Field<&GameDoneBonusLevelRv::RvId>("RvId");
}

void GameDoneBonusLevelRv::Show() {
  Owner().SetActive(true);
  done = true;
}

void GameDoneBonusLevelRv::Hide() { Owner().SetActive(false); }
