#pragma once
// GameDoneLeaderboard: the local net-worth leaderboard of the end of level. The
// player's rows show the saved net worth and its standing; the rows around it
// are generated players whose names follow from their standing.

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "game/screens/end_flow/leaderboard/leaderboard_player.h"

class GameDoneLeaderboard final : public engine::Component {
 public:
  static constexpr const char* PLAYER_NAME = "You";

  static void Describe(engine::TypeBuilder<GameDoneLeaderboard>& t);

  void Awake() override;

  /// Fills every row for the saved net worth; not done.
  void Init();
  /// Counts the player's rows to the saved net worth and its standing over duration, and refills the others.
  void CountPlayerNetworth(float duration);
  /// The other rows around the player's standing, skipping it: with eight rows p-4 .. p-1 and p+1 .. p+4.
  void SetOtherPlayersInfo(int playerStanding);

  void Popout();
  void Roll();
  void Popin();

  /// The leaderboard's own next button was pressed; the flow does not wait for it.
  bool IsDone() const { return isDone; }
  void OnNextClicked() { isDone = true; }

  std::vector<engine::Ref<LeaderboardPlayer>> humanPlayers;
  std::vector<engine::Ref<LeaderboardPlayer>> otherPlayers;
  engine::Ref<engine::Button> nextButton;

 private:
  void Fire(const char* trigger);

  engine::Ref<engine::Animator> animator;
  bool isDone = false;
};
