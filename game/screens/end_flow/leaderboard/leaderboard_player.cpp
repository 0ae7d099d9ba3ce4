/*
 * Keeps a row's net worth and standing as cached numbers and writes them to the texts. SetInfo
 * puts both in place at once; CountTo moves them there with two tweens that update the cache at
 * each step, so a count cut short leaves its last number for the next one to start from.
 */
#include "game/screens/end_flow/leaderboard/leaderboard_player.h"

#include "engine/tween/tweens.h"
#include "game/screens/end_flow/end_flow_math.h"

void LeaderboardPlayer::Describe(engine::TypeBuilder<LeaderboardPlayer>& t) {
  t.Field<&LeaderboardPlayer::networth>("networth");
  t.Field<&LeaderboardPlayer::standing>("standing");
  t.Field<&LeaderboardPlayer::gamerTag>("gamerTag");
}

void LeaderboardPlayer::SetInfo(std::int64_t networthValue, int standingValue, const std::string& gamerTagText) {
  // A count still running would overwrite the new values at its next step.
  engine::Tweens::Of(GetRuntime()).KillTarget(*this);
  cachedNetworth = networthValue;
  cachedStanding = standingValue;
  if (gamerTag) gamerTag->SetText(gamerTagText);
  SetNetworthText();
  SetStandingText();
}

void LeaderboardPlayer::CountTo(std::int64_t newNetworth, int newStanding, float duration) {
  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  tweens.KillTarget(*this);
  // Copied before the tweens start: the cached fields change at each step, and interpolating from
  // them would no longer be linear.
  const std::int64_t fromNetworth = cachedNetworth;
  const int fromStanding = cachedStanding;
  // Both tweens carry this row as their target, so one KillTarget call stops the pair.
  const engine::TweenOptions linear{.ease = engine::Ease::Linear, .target = this};
  tweens.Value(
      0.0f, 1.0f, duration,
      [this, fromNetworth, newNetworth](float t) {
        cachedNetworth = EndFlowMath::LerpMoney(fromNetworth, newNetworth, t);
        SetNetworthText();
      },
      linear);
  tweens.Value(
      0.0f, 1.0f, duration,
      [this, fromStanding, newStanding](float t) {
        cachedStanding = static_cast<int>(EndFlowMath::LerpMoney(fromStanding, newStanding, t));
        SetStandingText();
      },
      linear);
}

void LeaderboardPlayer::SetNetworthText() { networthShown_.Show(networth, cachedNetworth); }

void LeaderboardPlayer::SetStandingText() { standingShown_.Show(standing, cachedStanding, "#"); }
