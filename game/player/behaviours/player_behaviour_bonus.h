#pragma once
// PlayerBehaviourBonus: the runner's behaviour on bonus levels. After the bonus
// start gate the speed follows the slope and grows with each money pickup; the
// run ends when it falls below END_SPEED. At the bonus goal the runner walks
// the lane picked by the player's tap and celebrates at its end.

#include <memory>

#include "game/framework/core/value_assets.h"
#include "game/player/behaviours/player_behaviour.h"

class BonusGoal;

class PlayerBehaviourBonus final : public PlayerBehaviour {
 public:
  static constexpr float END_SPEED = 8.0f;
  static constexpr float WALK_SPEED = 7.0f;
  static constexpr float DOWNHILL_GAIN_PER_FRAME = 0.1f;

  static void Describe(engine::TypeBuilder<PlayerBehaviourBonus>& t);

  /// Resets the run state and starts listening to the goal progress and the pile count-down.
  void OnFirstFrame() override;
  void OnUpdate() override;
  /// Money pickups boost the speed; the bonus start gate starts the bonus run. Always false.
  bool TriggerEntered(engine::Collider& other) override;
  void UpgradeOutfit(int outfitIndex, bool instant) override;
  void DowngradeOutfit(int outfitIndex, bool instant) override;

  /// At Walk, with the run mode current: walks the lane of the level's bonus
  /// goal (StartWalk) and switches to the walk camera.
  void BonusGoalProgressChanged(BonusGoalProgress progress);
  /// Walks the path of `goal` the tap result picks (wrapping round the paths in
  /// both directions) from its start at WALK_SPEED; at its end the runner
  /// celebrates and the progress turns End. Without a goal or a path to walk
  /// the error is logged and the finish ends at once. True when walking.
  bool StartWalk(const BonusGoal* goal);
  void BonusMoneyCountStart(float duration);

  /// The lane index for a tap result over `laneCount` lanes: wraps in both
  /// directions; none (-1) when there are no lanes.
  static int LaneFor(int tapResult, int laneCount);
  /// Slope of a forward direction in degrees: positive uphill, negative downhill.
  static float SlopeDegrees(const engine::Vec3& forward);

  bool BonusStarted() const { return bonusStarted; }
  bool WinWalking() const { return winWalking; }

  std::shared_ptr<BonusGoalProgressValue> bonusGoalProgress;
  std::shared_ptr<PelkoBase::IntValue> bonusGoalTapResult;
  std::shared_ptr<PelkoBase::FloatValue> bonusMoneyPileCount;
  float BOOST_PR_PICKUP = 6.25f;
  float MAX_SPEED = 40.0f;
  float UP_DRAG = 0.3f;

 private:
  void SetRunSpeed(float speed);
  void EndFinish();

  bool bonusStarted = false;
  bool winWalking = false;
  engine::ScopedConnection progressChanged;
  engine::ScopedConnection pileCountStarted;
};
