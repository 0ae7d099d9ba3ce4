/*
 * Turns one tap on a swinging needle into an earnings factor and a finish path, passing control
 * back and forth through the shared bonusGoalProgress value. Show subscribes to it and publishes
 * Overview a frame later. TapTime, set from outside, opens the bar; the tap fixes factor and path
 * and after a delay publishes Walk; End, also from outside, closes the bar and leads to done. Hide
 * drops the subscription, so later phases go unheard until the next Show.
 */
#include "game/screens/end_flow/multipliers/game_done_bonus_multiplier.h"

#include "engine/scene/scene_object.h"
#include "game/framework/utils/misc_math.h"
#include "game/screens/end_flow/multipliers/prize_number.h"
#include "game/screens/screen_buttons.h"

namespace {

// Tests a label's own active flag; the first match in list order wins, and null means that none is
// active.
const engine::Text* FirstActive(const std::vector<engine::Ref<engine::Text>>& labels) {
  for (const engine::Ref<engine::Text>& label : labels) {
    if (label && label->Owner().ActiveSelf()) return label.Get();
  }
  return nullptr;
}

}  // namespace

void GameDoneBonusMultiplier::Describe(engine::TypeBuilder<GameDoneBonusMultiplier>& t) {
  t.Field<&GameDoneBonusMultiplier::tapTiming>("tapTiming");
  t.Field<&GameDoneBonusMultiplier::choiceButton>("choiceButton");
  t.Field<&GameDoneBonusMultiplier::needleRotation>("needleRotation");
  t.Field<&GameDoneBonusMultiplier::bonusGoalProgress>("bonusGoalProgress");
  t.Field<&GameDoneBonusMultiplier::bonusGoalTapResult>("bonusGoalTapResult");
  t.Field<&GameDoneBonusMultiplier::sideMulitpliers>("sideMulitpliers");
  t.Field<&GameDoneBonusMultiplier::forwardMultipliers>("forwardMultipliers");
}

void GameDoneBonusMultiplier::Awake() { BindButton(choiceButton, this, &GameDoneBonusMultiplier::OnTapTimingClicked); }

void GameDoneBonusMultiplier::Show() {
  Owner().SetActive(true);
  done = false;
  hasValue = false;
  ShowTapTiming(false);
  if (choiceButton) choiceButton->SetInteractable(true);
  if (!bonusGoalProgress) return;
  progressChanged = bonusGoalProgress->Connect(
      engine::Listener<BonusGoalProgress>::Bind(this, &GameDoneBonusMultiplier::OnProgressChanged));
  // Stored without calling the listeners, unlike Overview and Walk, which go out through
  // SetAndInvoke.
  bonusGoalProgress->Set(BonusGoalProgress::Start);
  engine::StartRoutine(*this, PublishOverview());
}

void GameDoneBonusMultiplier::Hide() {
  Owner().SetActive(false);
  progressChanged = {};
}

engine::Routine GameDoneBonusMultiplier::PublishOverview() {
  co_await engine::NextFrame();
  bonusGoalProgress->SetAndInvoke(BonusGoalProgress::Overview);
}

void GameDoneBonusMultiplier::OnProgressChanged(BonusGoalProgress progress) {
  if (progress == BonusGoalProgress::TapTime) {
    ShowTapTiming(true);
    if (tapTiming) tapTiming->SetEnabled(true);
  } else if (progress == BonusGoalProgress::End) {
    ShowTapTiming(false);
    engine::StartRoutine(*this, Finish());
  }
}

void GameDoneBonusMultiplier::OnTapTimingClicked() {
  const engine::Text* side = FirstActive(sideMulitpliers);
  const engine::Text* label = side ? side : FirstActive(forwardMultipliers);
  value = label ? FactorIn(label->text) : 1;
  int path = FORWARD_PATH;
  if (side) {
    // Without a needle the angle is 0, which is not positive and so gives the right path.
    const float angle = needleRotation ? needleRotation->GetTransform().LocalEulerAngles().z : 0.0f;
    path = PelkoBase::MiscMath::GetShortAngle(angle) > 0.0f ? LEFT_PATH : RIGHT_PATH;
  }
  // The factor can be read from here on, while done still waits for the End phase and its delay.
  hasValue = true;
  // Disabling the animator stops the bar at the tap, and locking the button keeps a second tap
  // from starting another Walk.
  if (tapTiming) tapTiming->SetEnabled(false);
  if (choiceButton) choiceButton->SetInteractable(false);
  engine::StartRoutine(*this, Walk(path));
}

engine::Routine GameDoneBonusMultiplier::Walk(int path) {
  co_await engine::WaitForSeconds(WALK_DELAY);
  ShowTapTiming(false);
  // The path is stored before Walk is raised, so a listener reacting to Walk reads this tap's path
  // and not an earlier one.
  if (bonusGoalTapResult) bonusGoalTapResult->Set(path);
  if (bonusGoalProgress) bonusGoalProgress->SetAndInvoke(BonusGoalProgress::Walk);
}

engine::Routine GameDoneBonusMultiplier::Finish() {
  co_await engine::WaitForSeconds(DONE_DELAY);
  done = true;
}

void GameDoneBonusMultiplier::ShowTapTiming(bool shown) {
  if (tapTiming) tapTiming->Owner().SetActive(shown);
}
