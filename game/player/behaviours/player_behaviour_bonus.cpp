/*
 * Drives a bonus level in two phases. Once the start trigger sets bonusStarted, each frame in
 * state Ingame takes the follower's speed, adjusts it for the slope and writes it back, until it
 * drops below END_SPEED and the player is told the game is done. A Walk progress event later puts
 * the follower on a finish lane, and reaching the end of that lane publishes End. OnFirstFrame
 * makes the connections, so progress events sent before it are not heard.
 */
#include "game/player/behaviours/player_behaviour_bonus.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/spline_follower.h"
#include "game/app/main/layers.h"
#include "game/framework/run_events/run_events.h"
#include "game/player/character/character.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"
#include "game/run/levels/level_base.h"
#include "game/run/segments/segment_goal.h"
#include "game/track/bonus/bonus_goal.h"

namespace {

// Prefers a goal inside the level's goal segment and searches the whole level only when that
// segment is absent or holds none.
BonusGoal* GoalOf(LevelBase& level) {
  if (SegmentGoal* goal = level.GoalSegment())
    if (BonusGoal* bonusGoal = goal->GetComponentInChildren<BonusGoal>(true)) return bonusGoal;
  return level.GetComponentInChildren<BonusGoal>(true);
}

}  // namespace

void PlayerBehaviourBonus::Describe(engine::TypeBuilder<PlayerBehaviourBonus>& t) {
  t.Base<PlayerBehaviour>();
  t.Field<&PlayerBehaviourBonus::bonusGoalProgress>("bonusGoalProgress");
  t.Field<&PlayerBehaviourBonus::bonusGoalTapResult>("bonusGoalTapResult");
  t.Field<&PlayerBehaviourBonus::bonusMoneyPileCount>("bonusMoneyPileCount");
  t.Field<&PlayerBehaviourBonus::BOOST_PR_PICKUP>("BOOST_PR_PICKUP");
  t.Field<&PlayerBehaviourBonus::MAX_SPEED>("MAX_SPEED");
  t.Field<&PlayerBehaviourBonus::UP_DRAG>("UP_DRAG");
}

void PlayerBehaviourBonus::OnFirstFrame() {
  bonusStarted = false;
  winWalking = false;
  if (bonusGoalProgress)
    progressChanged = bonusGoalProgress->Connect(
        engine::Listener<BonusGoalProgress>::Bind(this, &PlayerBehaviourBonus::BonusGoalProgressChanged));
  if (bonusMoneyPileCount)
    pileCountStarted =
        bonusMoneyPileCount->Connect(engine::Listener<float>::Bind(this, &PlayerBehaviourBonus::BonusMoneyCountStart));
}

void PlayerBehaviourBonus::OnUpdate() {
  if (!follower) return;
  if (CurrentState() == GameState::Ingame && bonusStarted) {
    const float slope = SlopeDegrees(follower->CurrentSample().forward);
    // The follower holds the running speed between frames: pickups raise it in TriggerEntered and
    // this line reads the result back.
    float speed = follower->FollowSpeed();
    if (slope > 0.0f) {
      // Only the sign of the slope counts, not its steepness. With UP_DRAG 0.3 and a frame of 0.02
      // s the factor is 0.994, so a speed of 20 becomes 19.88.
      speed *= 1.0f - UP_DRAG * GetRuntime().GetClock().DeltaTime();
    } else if (slope < 0.0f) {
      // Per frame, not per second: the downhill gain follows the frame rate.
      speed += DOWNHILL_GAIN_PER_FRAME;
    }
    SetRunSpeed(speed);
    if (Character* character = CurrentCharacter(); character && character->Animator()) {
      character->Animator()->SetFloat("bonus_run_speed", speed / 25.0f);
      // The downhill gain has no upper limit of its own, so the ratio can exceed 1 and is clamped
      // for the blend.
      character->Animator()->SetFloat("bonus_run_blend", std::clamp(speed / MAX_SPEED, 0.0f, 1.0f));
    }
    if (speed < END_SPEED && player) player->OnGameDone();
    return;
  }
  // Reached only outside the bonus run, because the branch above returns. EndFinish clears
  // winWalking, so one walk ends once.
  if (winWalking && follower->Percent() >= 1.0) EndFinish();
}

bool PlayerBehaviourBonus::TriggerEntered(engine::Collider& other) {
  const int layer = other.Owner().Layer();
  if (layer == Layers::MoneyTrigger && follower) {
    // With the default values a runner at 36 goes to 40, not 42.25.
    SetRunSpeed(std::min(MAX_SPEED, follower->FollowSpeed() + BOOST_PR_PICKUP));
  } else if (layer == Layers::BonusStartTrigger) {
    bonusStarted = true;
  }
  // Returning false lets the runner's own contact dispatch handle the same trigger too.
  return false;
}

void PlayerBehaviourBonus::UpgradeOutfit(int outfitIndex, bool /*instant*/) {
  if (Character* character = CurrentCharacter()) character->SetOutFit(outfitIndex);
  if (outfitIndex > 0) Show(fxUpgrade);
}

void PlayerBehaviourBonus::DowngradeOutfit(int outfitIndex, bool /*instant*/) {
  if (Character* character = CurrentCharacter()) character->SetOutFit(outfitIndex);
  Show(fxDowngrade);
}

void PlayerBehaviourBonus::BonusGoalProgressChanged(BonusGoalProgress progress) {
  // EndFinish publishes End through the same value this listens to, and this check ignores it.
  if (progress != BonusGoalProgress::Walk) return;
  if (Character* character = CurrentCharacter()) character->BonusGoalWalking();
  // A runner built for no level (outside a run) has no finish to walk.
  LevelBase* level = player ? player->RunLevel() : nullptr;
  if (!level) return;
  // The camera event fires only when a walk began; otherwise StartWalk has already ended the
  // finish.
  if (StartWalk(GoalOf(*level))) RunEvents::Of(GetRuntime()).bonusGoalWalkCam.Invoke();
}

bool PlayerBehaviourBonus::StartWalk(const BonusGoal* goal) {
  engine::SplineComputer* lane = nullptr;
  if (goal) {
    const auto& lanes = goal->BonusLevelWins();
    const int tap = bonusGoalTapResult ? bonusGoalTapResult->Value() : 0;
    const int index = LaneFor(tap, static_cast<int>(lanes.size()));
    if (index >= 0 && lanes[index]) lane = lanes[index]->Spline();
  }
  if (!lane || !follower) {
    // Without a path the finish still has to end, or the level would never close.
    engine::Log::Error("The bonus goal has no finish path to walk");
    EndFinish();
    return false;
  }
  follower->SetSpline(lane);
  follower->SetFollowSpeed(WALK_SPEED);
  // A percent left at 1 from the run would make OnUpdate end the walk on its next check.
  follower->SetPercent(0.0);
  follower->SetFollow(true);
  winWalking = true;
  return true;
}

void PlayerBehaviourBonus::EndFinish() {
  winWalking = false;
  if (Character* character = CurrentCharacter()) character->CelebrateWin();
  if (bonusGoalProgress) bonusGoalProgress->SetAndInvoke(BonusGoalProgress::End);
}

void PlayerBehaviourBonus::BonusMoneyCountStart(float duration) {
  if (MoneyPile* pile = Pile()) pile->CountDown(duration);
}

int PlayerBehaviourBonus::LaneFor(int tapResult, int laneCount) {
  if (laneCount <= 0) return -1;
  // The remainder keeps the sign of tapResult, hence the correction below. With 5 lanes, 7 gives
  // lane 2, while -1 gives -1 and then lane 4.
  const int lane = tapResult % laneCount;
  return lane < 0 ? lane + laneCount : lane;
}

// Measures the angle between the direction and its horizontal projection, then signs it by y. For
// (0, 1, 1) the projection is (0, 0, 1) and the cosine about 0.707, giving 45 degrees. A vertical
// direction has no projection and yields 0.
float PlayerBehaviourBonus::SlopeDegrees(const engine::Vec3& forward) {
  engine::Vec3 flat(forward.x, 0.0f, forward.z);
  const float flatLength = glm::length(flat);
  flat = flatLength <= 1e-5f ? engine::Vec3(0.0f) : flat / flatLength;
  const float lengths = glm::length(forward) * glm::length(flat);
  float angle = 0.0f;
  if (lengths >= 1e-15f) {
    // Rounding can push the cosine slightly past 1, where acos returns NaN.
    const float cosine = std::clamp(glm::dot(forward, flat) / lengths, -1.0f, 1.0f);
    angle = glm::degrees(std::acos(cosine));
  }
  return forward.y >= 0.0f ? angle : -angle;
}

// Writes both so that the player's wanted speed matches the follower's speed, which OnUpdate
// builds on.
void PlayerBehaviourBonus::SetRunSpeed(float speed) {
  if (player) player->SetWantedSpeed(speed);
  if (follower) follower->SetFollowSpeed(speed);
}
