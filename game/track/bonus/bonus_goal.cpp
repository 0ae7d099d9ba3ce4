/*
 * Listens to the shared progress value and answers Overview with a timed routine that ends by
 * writing the next step into that same value.
 */
#include "game/track/bonus/bonus_goal.h"

#include "game/framework/run_events/run_events.h"

void BonusGoal::Describe(engine::TypeBuilder<BonusGoal>& t) {
  t.Field<&BonusGoal::bonusGoalProgress>("bonusGoalProgress");
  t.Field<&BonusGoal::overviewCam>("overviewCam");
  t.Field<&BonusGoal::bonusLevelWins>("bonusLevelWins");
}

void BonusGoal::Awake() {
  if (bonusGoalProgress)
    progressChanged =
        bonusGoalProgress->Connect(engine::Listener<BonusGoalProgress>::Bind(this, &BonusGoal::OnProgressChanged));
}

void BonusGoal::OnProgressChanged(BonusGoalProgress progress) {
  // The routine's own change to TapTime fails this test, so it cannot start a second overview.
  if (progress == BonusGoalProgress::Overview) engine::StartRoutine(*this, Overview());
}

engine::Routine BonusGoal::Overview() {
  if (overviewCam) overviewCam->SetActive(true);
  co_await engine::WaitForSeconds(OVERVIEW_SECONDS);
  if (overviewCam) overviewCam->SetActive(false);
  // The overview shot is switched off before the event announces the next camera.
  RunEvents::Of(GetRuntime()).bonusGoalCam.Invoke();
  co_await engine::WaitForSeconds(HANDOVER_SECONDS);
  if (bonusGoalProgress) bonusGoalProgress->SetAndInvoke(BonusGoalProgress::TapTime);
}
