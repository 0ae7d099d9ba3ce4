/*
 * Fills the leaderboard rows from the saved net worth and fires the animator triggers of the
 * board. Init sets the player's rows at once, while CountPlayerNetworth counts on from the numbers
 * they already hold, so Init has to run before the earnings are saved if the count is to show the
 * gain. Both read the save afresh and refill the surrounding rows.
 */
#include "game/screens/end_flow/leaderboard/game_done_leaderboard.h"

#include "game/app/save/save_game_manager.h"
#include "game/screens/end_flow/leaderboard/leaderboard_names.h"
#include "game/screens/screen_buttons.h"

namespace {

constexpr int ROWS_ABOVE = 4;

std::int64_t SavedNetworth() {
  const SaveGameManager* save = SaveGameManager::Instance();
  // Without a save the net worth is 0, which GetStanding places at 30000.
  return save ? save->Networth() : 0;
}

}  // namespace

void GameDoneLeaderboard::Describe(engine::TypeBuilder<GameDoneLeaderboard>& t) {
  t.Field<&GameDoneLeaderboard::humanPlayers>("humanPlayers");
  t.Field<&GameDoneLeaderboard::otherPlayers>("otherPlayers");
  t.Field<&GameDoneLeaderboard::nextButton>("nextButton");
}

void GameDoneLeaderboard::Awake() {
  animator = engine::Ref<engine::Animator>(Owner().GetComponentInChildren<engine::Animator>(true));
  BindButton(nextButton, this, &GameDoneLeaderboard::OnNextClicked);
}

void GameDoneLeaderboard::Init() {
  isDone = false;
  const std::int64_t networth = SavedNetworth();
  const int standing = LeaderboardNames::GetStanding(networth);
  for (const engine::Ref<LeaderboardPlayer>& row : humanPlayers)
    if (row) row->SetInfo(networth, standing, PLAYER_NAME);
  SetOtherPlayersInfo(standing);
}

void GameDoneLeaderboard::CountPlayerNetworth(float duration) {
  const std::int64_t networth = SavedNetworth();
  const int standing = LeaderboardNames::GetStanding(networth);
  for (const engine::Ref<LeaderboardPlayer>& row : humanPlayers)
    if (row) row->CountTo(networth, standing, duration);
  SetOtherPlayersInfo(standing);
}

void GameDoneLeaderboard::SetOtherPlayersInfo(int playerStanding) {
  // Starts four places above the player; as the best standing is 5, the first row never gets a
  // number below 1.
  int standing = playerStanding - ROWS_ABOVE;
  for (const engine::Ref<LeaderboardPlayer>& row : otherPlayers) {
    // Steps over the player's own place: for standing 5 the rows get 1, 2, 3, 4, 6, 7 and so on.
    // An empty row still uses up its number.
    if (standing == playerStanding) ++standing;
    if (row) row->SetInfo(0, standing, LeaderboardNames::GenerateName(standing));
    ++standing;
  }
}

void GameDoneLeaderboard::Popout() { Fire("popout"); }
void GameDoneLeaderboard::Roll() { Fire("roll"); }
void GameDoneLeaderboard::Popin() { Fire("popin"); }

void GameDoneLeaderboard::Fire(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}
