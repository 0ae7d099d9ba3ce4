/*
 * Drives the runner once per frame: the behaviour first, then, while in game, steering, speed,
 * floor and money checks, and finally the pile behind the character. Before the goal the money
 * decides the outfit and whether the run ends in bankruptcy; inside the goal the slide uses the
 * pile up with distance instead. Several checks can end the run, so later ones test RunEnded()
 * themselves. The end of the code holds the ground checks and the move from one spline to the next
 * at a junction.
 */
#include "engine/core/damped_smoothing.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "game/app/config/remote_config.h"
#include "game/app/main/layers.h"
#include "game/app/tuning/variables.h"
#include "game/framework/camera_shake/simple_camera_shake_manager.h"
#include "game/player/behaviours/player_behaviour.h"
#include "game/player/character/character.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"
#include "game/player/player_jumps.h"
#include "game/player/player_money.h"
#include "game/player/player_steering.h"
#include "game/presentation/haptics/haptic_manager.h"
#include "game/run/segments/segment_goal.h"

namespace {
constexpr float RED_FLOOR_RADIUS = 0.2f;
constexpr float RED_FLOOR_DISTANCE = 1.0f;
constexpr float GOAL_RAY_DISTANCE = 30.0f;
constexpr float GROUND_RAY_DISTANCE = 10.0f;
constexpr float PILE_BEHIND_HIPS = 0.19f;
}  // namespace

void Player::Update() {
  // The helpers below use Character() and follower without testing them, relying on this line;
  // call them only from behind it.
  if (!Character() || !follower) return;
  if (behaviour) behaviour->OnUpdate();

  float move = steering ? steering->Move() : 0.0f;
  const GameState state = State();
  if (state == GameState::Start || state == GameState::Revived) {
    // Before the run and after a revive the outfit can only go up here; downgrades are handled in
    // CheckOutfit during the run.
    if (moneyPile && Character()->GetOutfitIndex(moneyPile->GetStackWealth()) > Character()->OutfitIndex() &&
        behaviour) {
      behaviour->UpdateOutfit(InstantDowngrade());
    }
  } else if (state == GameState::Ingame) {
    RunFrame(move);
  }
  // Comes after RunFrame, which takes move by reference, so the pile receives any change made to
  // it there. In the goal the pile is no longer moved along.
  if (!inGoal) PileFollowsCharacter(move);
}

void Player::RunFrame(float& move) {
  const PlayerVars* vars = Vars();
  if (!vars) return;
  // The cheap flags come first, so the two raycasts are spent only on an island runner who is
  // neither jumping nor invincible. Ground of either kind below prevents the kill.
  if (OnIsland() && !Invincible() && !InJump() && !IsGroundedOnFloor() && !IsGroundedOnIsland()) {
    OnKill("FallFromIsland");
  }
  if (steering) steering->SteerFrame(move);
  UpdateSpeed();
  CheckRedFloor();
  if (!inGoal) {
    CheckOutfit();
    CheckBankruptcy();
  } else if (fxMoneyLoseGoal && fxMoneyLoseGoal->ActiveSelf()) {
    GoalSlide();
  }
}

void Player::UpdateSpeed() {
  float target = wantedSpeed;
  if (Remote().HoldToRun() && !inCrash && !inGoal && !(steering && steering->FingerDown())) target = 0.0f;
  if (jumps && jumps->LandingHoldsSpeed()) target = 0.0f;
  // Stopping is smoothed over 0.02 and other changes over 0.2, so the runner halts about ten times
  // faster than it picks up speed. The exact comparison works because the stops above assign a
  // literal 0.
  const float smoothTime = target == 0.0f ? 0.02f : 0.2f;
  const float speed = engine::SmoothDamp(follower->FollowSpeed(), target, speedVelocity, smoothTime,
                                         GetRuntime().GetClock().DeltaTime());
  follower->SetFollowSpeed(speed);
  // While landing, the follower's speed still changes but the walk animation keeps its last speed.
  if (!(jumps && jumps->Landing())) Character()->SetWalkSpeed(speed);
}

void Player::CheckRedFloor() {
  const PlayerVars* vars = Vars();
  // vars needs no test because RunFrame returns when there is none. The wait is strict: with a
  // loss at 10.0 and an interval of 0.5, the next loss can come only after 10.5.
  if (Invincible() || InJump() || RunEnded() || Now() <= lastRedLossTime + vars->timePrRedLoss) return;
  // The sphere starts one up vector above the runner and travels 1.0 back down. With an up of
  // length 1 its centre ends at the runner's position, and the 0.2 radius reaches slightly below.
  const engine::SplineSample sample = CurrentSplineSample();
  const auto hit = engine::PhysicsWorld::Of(GetRuntime())
                       .SphereCast(Owner().GetTransform().Position() + sample.up, RED_FLOOR_RADIUS, -sample.up,
                                   RED_FLOOR_DISTANCE, engine::LayerBit(Layers::RedFloor));
  if (!hit) return;
  lastRedLossTime = Now();
  if (money) money->TakePrize(-1, "RedFloor", UpdateMethod::Normal);
  Shake("lava");
  HapticManager::PlayHaptic(HapticManager::HapticType::LIGHT);
  TakeHit();
}

void Player::CheckOutfit() {
  if (!moneyPile || !behaviour || RunEnded()) return;
  const int wanted = Character()->GetOutfitIndex(moneyPile->GetStackWealth());
  const int current = Character()->OutfitIndex();
  // Downgrades wait for the pile to finish shrinking unless an investment loss asked for an instant one.
  const bool instantDowngrade = InstantDowngrade();
  // Wearing outfit 3, a wanted 4 is applied at once, but a wanted 2 waits while the pile is still
  // stacking, unless the downgrade is instant. Equal indices do nothing.
  if (wanted > current || (wanted < current && (!moneyPile->IsStacking() || instantDowngrade))) {
    behaviour->UpdateOutfit(instantDowngrade);
  }
}

void Player::CheckBankruptcy() {
  // The obstacle flag matters because a run may start with no money: without it, an empty pile
  // would end such a run in its first frame.
  if (RunEnded() || !hasHitObstacle || !moneyPile) return;
  // Both counts have to be zero, so a pile that is empty for the moment but still has money on its
  // way does not count as bankrupt.
  if (moneyPile->Count() == 0 && moneyPile->WantedCount() == 0 && Remote().LoseIfBankrupt()) {
    OnKill(money ? money->LastLossId() : std::string());
  }
}

void Player::GoalSlide() {
  const engine::Vec3 characterPosition = GetCharacterPosition();
  const auto hit = engine::PhysicsWorld::Of(GetRuntime())
                       .Raycast(characterPosition + engine::kUp, -engine::kUp, GOAL_RAY_DISTANCE,
                                engine::LayerBit(Layers::GoalFloorTrigger) | engine::LayerBit(Layers::Default));
  if (hit) {
    if (capsule) capsule->Owner().GetTransform().SetPosition(hit->point + engine::Vec3{0.0f, 0.03f, 0.0f});
    // Used untested because RunFrame enters the slide only when this effect exists and is active.
    fxMoneyLoseGoal->GetTransform().SetPosition(hit->point);
    // A step higher than the character: it cannot climb on.
    if (hit->point.y > characterPosition.y) OnGameDone();
  }
  if (RunEnded()) return;

  const engine::SplineComputer* spline = follower->Spline();
  const float travelled = spline ? spline->CalculateLength(0.0, follower->Percent()) : 0.0f;
  // At most one unit of money goes per frame, and a remainder is caught up later. With 2 units of
  // track per loss and 5 travelled, the mark moves to 2, then to 4 in the next frame, and stops
  // there since 5 is not beyond 6.
  if (moneyPile && travelled > lastGoalMoneyLost + unitsPrGoalMoneyLost) {
    lastGoalMoneyLost += unitsPrGoalMoneyLost;
    moneyPile->LoseGoalMoney();
    // Read after the loss, so the character is placed for the new, smaller count.
    Character()->Owner().GetTransform().SetLocalPosition(moneyPile->GetLocalPosition(moneyPile->Count()));
    if (moneyPile->Count() == 0) OnGameDone();
  }
  if (RunEnded()) return;

  if (const SegmentGoal* goal = GoalSegment()) {
    // Compared in the goal's own space, so the finish works whichever way the segment is turned in
    // the world.
    const engine::Vec3 local = goal->Owner().GetTransform().InverseTransformPoint(Owner().GetTransform().Position());
    if (local.z >= goal->GetHelicopterLocalPosition().z) OnGameDone();
  }
}

void Player::PileFollowsCharacter(float move) {
  if (!moneyPile) return;
  if (const engine::SceneObject* hips = Character()->Hips()) {
    // Without hips the pile keeps its position, yet it is still told the move below.
    moneyPile->Owner().GetTransform().SetPosition(hips->GetTransform().Position() - Forward() * PILE_BEHIND_HIPS);
  }
  moneyPile->SetLastPlayerMove(move);
}

// ---- Ground checks ------------------------------------------------------------------

bool Player::IsGrounded() { return IsGroundedOnFloor() || IsGroundedOnIsland(); }
bool Player::IsGroundedOnFloor() { return CheckGrounded(FloorTag(), engine::LayerBit(Layers::Default)); }
bool Player::IsGroundedOnIsland() { return CheckGrounded(IslandTag(), engine::LayerBit(Layers::Default)); }

const std::string& Player::FloorTag() {
  // Built once and returned by reference, so the ground checks do not create a string each frame.
  static const std::string tag = "Floor";
  return tag;
}

const std::string& Player::IslandTag() {
  static const std::string tag = "Island";
  return tag;
}

bool Player::CheckGrounded(const std::string& tag, engine::LayerMask mask) {
  // Gathers all hits, not just the nearest, so tagged ground still counts when something untagged
  // lies above it. Only the first count entries of _hits belong to this query; the next check
  // overwrites them.
  const int count = engine::PhysicsWorld::Of(GetRuntime())
                        .RaycastAll(GetCharacterPosition() + engine::kUp, -engine::kUp, GROUND_RAY_DISTANCE, _hits,
                                    mask, engine::QueryTriggers::Ignore);
  if (count == 0) return false;
  if (tag.empty()) return true;
  for (int i = 0; i < count; ++i) {
    if (_hits[i].collider && _hits[i].collider->Owner().HasTag(tag)) return true;
  }
  return false;
}

// ---- Junctions ------------------------------------------------------------------------

void Player::OnNode(const std::vector<engine::NodePass>& passes) {
  if (passes.empty() || !follower) return;
  engine::SplineComputer* current = follower->Spline();
  const engine::NodeConnection* from = nullptr;
  const engine::NodeConnection* to = nullptr;
  // Only the first pass is looked at. If the node joins several other splines, the last one listed
  // is taken.
  for (const engine::NodeConnection& connection : passes.front().connections) {
    if (!connection.spline) continue;
    if (connection.spline.Get() == current) {
      from = &connection;
    } else {
      to = &connection;
    }
  }
  // A runner whose current spline meets the node at its first point (index 0) stays on it, as
  // there is no stretch behind the node to have travelled.
  if (!from || !to || from->pointIndex <= 0) return;

  // Both lengths have to be measured before SetSpline, while the follower's percent still refers
  // to the old spline. With the node at 40 and the runner at 40.3, beyond is 0.3, and the runner
  // enters the next spline 0.3 from its start, so no distance is lost.
  const float fromStart = current->CalculateLength(0.0, current->GetPointPercent(from->pointIndex));
  const float beyond = current->CalculateLength(current->GetPointPercent(from->pointIndex), follower->Percent());
  engine::SplineComputer* next = to->spline.Get();
  follower->SetSpline(next);
  follower->Rebuild();
  follower->SetPercent(next->Travel(0.0, beyond).percent, false);
  // A jump measures its stretch along the spline it runs on: carry it over so the switch does not stretch it.
  if (jumps) jumps->MovedOnSpline(fromStart);
}
