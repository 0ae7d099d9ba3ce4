/*
 * Holds the factor of a multiplier game, from the reset in Init to SetValue, and routes the
 * outcome of its video to OnVideoSucceeded or OnVideoFailed.
 */
#include "game/screens/end_flow/multipliers/game_done_multiply_base.h"

#include <algorithm>

#include "game/screens/end_flow/multipliers/rewarded_video.h"

void GameDoneMultiplyBase::Init() {
  value = 1;
  hasValue = false;
  if (VideoReady()) GameServices::Of(GetRuntime()).Ads()->SuggestRewardedVideo(GetRvId());
}

bool GameDoneMultiplyBase::VideoReady() const { return RewardedVideoReady(GetRuntime()); }

void GameDoneMultiplyBase::ShowVideo() {
  ShowRewardedVideoFor<GameDoneMultiplyBase>(*this, GetRvId(), &GameDoneMultiplyBase::OnVideoSucceeded,
                                             &GameDoneMultiplyBase::OnVideoFailed);
}

void GameDoneMultiplyBase::SetValue(int factor) {
  // A factor of 0 or below becomes 1, so a game cannot reduce the earnings.
  value = std::max(1, factor);
  hasValue = true;
}
