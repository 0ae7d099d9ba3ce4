/*
 * Ends a run at the goal or by death, and brings a dead runner back. OnGoal either finishes at
 * once or sends the runner up its money pile, after which StartGoalSlide works out how far the
 * money will carry it. OnGameDone and OnKill share the runEnded flag, so whichever comes first
 * decides the ending, and Revive clears it. The outfit level plus the share of wealth within it
 * serves as the measure of progress over the goal steps.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/capsule_collider.h"
#include "engine/routines/routine.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "engine/tween/tweens.h"
#include "game/app/config/remote_config.h"
#include "game/app/tuning/variables.h"
#include "game/framework/run_events/run_events.h"
#include "game/player/behaviours/player_behaviour.h"
#include "game/player/behaviours/player_behaviour_bonus.h"
#include "game/player/character/character.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"
#include "game/player/player_money.h"
#include "game/player/player_steering.h"
#include "game/run/segments/segment_goal.h"

namespace {
constexpr float REVIVE_BACK_UNITS = 2.0f;
constexpr float REVIVE_MONEY = 10.0f;
constexpr float TRUST_FUND_MONEY = 100.0f;
constexpr float RAGDOLL_PUSH = 4.0f;
// The count must exceed this: 5 bills climb, 4 do not.
constexpr int MIN_BILLS_TO_CLIMB = 4;
}  // namespace

// ---- Goal -----------------------------------------------------------------------------

void Player::OnGoal() {
  // Set before OnGameDone can run, which reads it to choose the ending animation; the goal-step
  // collisions need it too.
  inGoal = true;
  RunEvents::Of(GetRuntime()).goalEntered.Invoke();
  const SegmentGoal* goal = GoalSegment();
  const bool climbs = moneyPile && moneyPile->Count() > MIN_BILLS_TO_CLIMB && goal && goal->PlayerLevelWin();
  if (climbs) {
    StartClimb();
    return;
  }
  if (moneyPile && Character() && Character()->Hips()) {
    // Hung on the hips, the pile follows the character through its ending animation.
    moneyPile->Owner().GetTransform().SetParent(&Character()->Hips()->GetTransform());
  }
  OnGameDone();
}

// Expects a money pile, which OnGoal has checked. Speed and input stay off until StartGoalSlide
// gives both back.
void Player::StartClimb() {
  SetInputAllowed(false);
  if (turnHat) moneyPile->Owner().GetTransform().SetParent(&turnHat->GetTransform());
  if (Character()) Character()->PlayCrouch();
  wantedSpeed = 0.0f;

  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  engine::SceneObject& pile = moneyPile->Owner();
  const engine::Ref<Player> self(this);
  engine::SequenceBuilder climb =
      tweens.Sequence({.ease = engine::Ease::InOutSine, .target = this, .onComplete = [self] {
                         if (self) self->StartGoalSlide();
                       }});
  // The pile moves into place from 0 to 0.25 s, the climb animation starts at 0.1 s, and the
  // character rises to the top of the pile from 0.4 to 0.8 s. The slide starts when the whole
  // sequence is complete.
  climb.Insert(0.0f, tweens.LocalMove(pile, engine::Vec3{0.0f}, 0.25f))
      .Insert(0.0f, tweens.LocalRotate(pile, engine::Quat{1.0f, 0.0f, 0.0f, 0.0f}, 0.25f))
      .InsertCallback(0.1f, [self] {
        if (::Character* character = self ? self->Character() : nullptr) character->PlayClimb();
      });
  if (Character()) {
    climb.Insert(0.4f, tweens.LocalMove(Character()->Owner(), moneyPile->GetLocalPosition(moneyPile->Count()), 0.4f));
  }
}

void Player::StartGoalSlide() {
  if (fxMoneyLoseGoal) fxMoneyLoseGoal->SetActive(true);
  if (const PlayerVars* vars = Vars()) wantedSpeed = vars->goalSlideSpeed;
  SetInputAllowed(true);
  const SegmentGoal* goal = GoalSegment();
  if (!goal || !moneyPile) return;
  const float wealth = OutfitNormalizedWealth();
  // Decided here for OnGameDone, which announces the vehicle instead of celebrating when this is
  // true.
  willReachWinVehicle = wealth > (Remote().UseFourStepsForGoal() ? 3.8f : 4.8f);
  // Keeps the target at least a tenth into its step: 2.0 becomes 2.1, while 2.5 stays as it is.
  const engine::Vec3 spot = goal->GetSpotFromNormalizedSteps(std::max(wealth, std::floor(wealth) + 0.1f));
  const float billHeight = moneyPile->MoneySize().y;
  // Bills stacked to reach the target height: 3.1 units with bills of 0.25 need 12. A bill height
  // of 0 needs none.
  const int needed = billHeight > 0.0f ? static_cast<int>(std::floor(spot.y / billHeight)) : 0;
  const int shown = moneyPile->Count();
  // The bills beyond those needed at the target height are lost evenly over the distance to it.
  const int spare = shown < needed + 1 ? 1 : shown - needed;
  // With 20 bills shown, 12 needed and the spot 40 units away, 8 are spare and one is lost every 5
  // units. The minimum of 1 spare keeps the divisor above zero.
  unitsPrGoalMoneyLost = spot.z / static_cast<float>(spare);
}

float Player::OutfitNormalizedWealth() const {
  if (!Character()) return 0.0f;
  const float wealth = Earnings();
  int index = Character()->GetOutfitIndex(wealth);
  if (Remote().UseFourStepsForGoal() && index == 3) index = 4;
  const PelkoBase::MinMax range = Character()->GetWealthSizeOnLevel(index);
  // An empty range has no share to work out and would divide by zero.
  if (range.max <= range.min) return static_cast<float>(index);
  // On level 2 with a range of 100 to 200, wealth 150 gives 2.5. Wealth 250 is cut to 199 and
  // gives 2.99, so money beyond the range doesn't spill into the next level.
  const float share = (std::min(range.max - 1.0f, wealth) - range.min) / (range.max - range.min);
  return static_cast<float>(index) + std::clamp(share, 0.0f, 1.0f);
}

void Player::OnGameDone() {
  // A runner already killed or finished isn't ended a second time.
  if (runEnded) return;
  runEnded = true;
  if (follower) follower->SetFollow(false);
  if (fxMoneyLoseGoal) fxMoneyLoseGoal->SetActive(false);
  if (!willReachWinVehicle) {
    SetState(GameState::GameDone);
    if (!Character()) return;
    if (inGoal && dynamic_cast<PlayerBehaviourBonus*>(behaviour.Get())) {
      Character()->BonusGoalIdle();
    } else {
      Character()->CelebrateWin();
    }
    return;
  }
  if (!Owner().ActiveInHierarchy()) return;
  RemoveTouch();
  RunEvents::Of(GetRuntime()).vehicleReached.Invoke(Level());
}

// ---- Death, revive, trust fund -----------------------------------------------------------

void Player::OnKill(const std::string& killedBy) {
  if (runEnded) return;
  runEnded = true;
  // Takes the runner back to height 0 and stops the jump before the ragdoll starts, so no later
  // frame lifts a dead runner.
  CancelJump();
  StopSound("crash_slide");
  PlaySound("player_death");
  SetState(GameState::Dead);
  if (follower) follower->SetEnabled(false);
  if (capsule) capsule->SetEnabled(false);
  if (Character()) Character()->GoRagdoll(Forward() * RAGDOLL_PUSH);
  Shake("game_over");
  RunEvents::Of(GetRuntime()).runnerKilled.Invoke(killedBy);
}

void Player::Revive() {
  CancelJump();
  SetState(GameState::Revived);
  if (Character()) Character()->GoAnimated();
  if (follower) {
    follower->SetEnabled(true);
    follower->SetMotionOffset(engine::Vec2{0.0f});
    if (const engine::SplineComputer* spline = follower->Spline()) {
      follower->SetPercent(spline->Travel(follower->Percent(), -REVIVE_BACK_UNITS).percent, false);
      // Placed by hand at the new percent, so that the revive effect below spawns at the
      // moved-back position.
      Owner().GetTransform().SetPosition(spline->EvaluatePosition(follower->Percent()));
    }
    follower->SetFollowSpeed(0.0f);
  }
  // Matches the centred motion offset above; the old target would steer the runner back to the
  // side it died on.
  if (steering) steering->SetWantedX(0.0f);
  const engine::Transform& transform = Owner().GetTransform();
  if (const PlayerVars* vars = Vars()) Spawn(vars->fxRevive, transform.Position(), transform.Rotation());
  wantedSpeed = 0.0f;
  if (Character()) Character()->PlayReady();
  if (money) money->Set(REVIVE_MONEY, UpdateMethod::Normal);
  hasHitObstacle = false;
  // From here on the next death or goal can end the run again.
  runEnded = false;
}

void Player::RecieveTrustFund() {
  // Replaces the money instead of adding to it, and Set plays no pickup feedback.
  if (money) money->Set(TRUST_FUND_MONEY, UpdateMethod::Normal);
  if (Character()) Character()->PlayReady();
  const engine::Transform& transform = Owner().GetTransform();
  if (const PlayerVars* vars = Vars()) Spawn(vars->fxTrustfund, transform.Position(), transform.Rotation());
}

void Player::OnBonusStarted() {
  if (Character()) Character()->PlayBonusRun();
}
