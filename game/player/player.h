#pragma once
// Player: the runner. It follows the level's splines forward on its own,
// slides sideways under the finger, carries the money pile and the character
// model, reacts to the track objects it touches (dispatched by the other
// collider's physics layer) and ends the run: at the goal, in the win-vehicle
// ride, or dead.
//
// Made by the run mode from the runner template under the level; Init puts it
// on the level's first spline. Touch input stays off for the first frames.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_query.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/spline_sample.h"
#include "engine/splines/spline_tracer.h"
#include "engine/tween/tween_handle.h"
#include "game/app/main/game_values.h"
#include "game/player/player_jumps.h"
#include "game/run/players/player_base.h"

namespace engine {
class CapsuleCollider;
class TouchInput;
class Rigidbody;
class SplineComputer;
class SplineFollower;
}  // namespace engine

class Character;
class MoneyPile;
class PlayerBehaviour;
class PlayerContacts;
class UnlockableAsset;
class UnlockableType;
class PlayerOutfit;
class PlayerMoney;
class PlayerSteering;
class PlayerInvestFeedback;
class MoneyPickupFeedback;
class ObstacleBase;
class Enemy;
class JumpPad;
class IslandJump;
class SegmentGoal;
class Checkpoint;
class Goal;
class Gate;
class SegmentInvest;
class AudioSfx;
class LevelBase;
class RemoteConfig;
struct PlayerVars;

class Player final : public PlayerBase {
 public:
  static constexpr int HIT_BUFFER_SIZE = 16;

  static void Describe(engine::TypeBuilder<Player>& t);

  // ---- Called by the run mode ---------------------------------------------------
  /// Puts the runner on the spline, startOffset units from its start, standing still,
  /// in the level it was built for (none: a level without a goal). Nothing (logged) for no spline.
  void Init(engine::SplineComputer* spline, LevelBase* level = nullptr);
  /// Back on the track 2 units before where it died, centred, with 10 of money,
  /// waiting for the next touch (which starts the invincibility window).
  void Revive();
  void RecieveTrustFund();

  // ---- Camera and run-mode queries ----------------------------------------------
  /// The spline point under the runner moved sideways by a share of its offset.
  engine::Vec3 GetPosition() const;
  /// Looking along the track half a unit ahead, world up.
  engine::Quat GetRotation() const;
  /// The character's world position; the runner's without a character.
  engine::Vec3 GetCharacterPosition() const;
  /// Height of the pile's top above the capsule, never below 0; 0 while the pile is hidden.
  float GetGoalStackHeight() const;
  /// Bills the pile shows.
  int StackHeight() const;
  engine::SplineSample CurrentSplineSample() const;
  /// The installed character model, or nullptr.
  ::Character* Character() const;
  bool ReachedGoal() const { return inGoal; }
  /// In the crash slide: from a crash checkpoint's trigger to the next checkpoint.
  bool InCrash() const { return inCrash; }
  /// Something harmful touched the runner since it was made or last revived: an emptied pile now bankrupts it.
  bool HasHitObstacle() const { return hasHitObstacle; }
  /// Investment gates passed on this level; 0 without PlayerContacts.
  int GatesPassed() const;
  /// Set at the goal: the pile is rich enough for the win-vehicle ride.
  bool WillReachWinVehicle() const { return willReachWinVehicle; }
  /// Track units of the goal slide per bill lost; set at the goal.
  float UnitsPerGoalMoneyLost() const { return unitsPrGoalMoneyLost; }
  /// The character's outfit index; 0 without a character.
  int Level() const;
  float WantedSpeed() const { return wantedSpeed; }
  void SetWantedSpeed(float speed) { wantedSpeed = speed; }
  /// On a "Floor" or an "Island" below the character.
  bool IsGrounded();
  bool IsGroundedOnFloor();
  bool IsGroundedOnIsland();
  /// True during the window after the first touch that follows a revive.
  bool Invincible() const;
  engine::SplineFollower* Follower() const { return follower.Get(); }
  /// The level handed to Init; none before it or without one.
  LevelBase* RunLevel() const { return runLevel.Get(); }
  /// The shared game state; Start without its asset.
  GameState State() const;
  /// The runner's steering; none (logged at Awake) when its object has no PlayerSteering.
  PlayerSteering* Steering() const { return steering.Get(); }

  // ---- Touch ---------------------------------------------------------------------
  void OnFingerDown(const engine::Finger& finger) override;
  void OnFingerUpdate(const engine::Finger& finger) override;
  void OnFingerUp(const engine::Finger& finger) override;

  // ---- Money -----------------------------------------------------------------------
  /// The money carried; none (logged at Awake) when its object has no PlayerMoney.
  PlayerMoney* Money() const { return money.Get(); }
  /// A gain: rewarded pickups pay through here.
  void PickedUpMoney(int amount, UpdateMethod method) override;

  // ---- Track objects ---------------------------------------------------------------
  void OnObstacle(ObstacleBase& obstacle);
  void OnObstacleDone();
  void OnEnemy(Enemy& enemy);
  /// Something harmful touched the runner (see HasHitObstacle).
  void TakeHit() { hasHitObstacle = true; }
  void PauseMovement();
  void ResumeMovement(float speed, bool startOnFullSpeed);
  void JumpPadJump(JumpPad& pad);
  void IslandJump(::IslandJump& jump);
  /// The crash hop.
  void Jump();
  void StartCrash();
  void EndCrash();
  void OnBonusStarted();
  /// The tax gate's share of the money taken (or given) a moment later.
  void PayTax(float tax);
  /// What passing a checkpoint, the finish line and an investment gate does, once its held step runs.
  void PassCheckpoint(Checkpoint& checkpoint);
  void PassFinishLine(Goal& goal);
  void PassGate(Gate& gate, SegmentInvest& segment);

  // ---- Investment ------------------------------------------------------------------
  void OnStockCompleted(StockResult result);
  /// Money times (1 + percent / 100), never below 0, and the character's reaction.
  void HandleInvestOutcome(float percent);
  void DoneStockCelebrate();

  // ---- End of the run -------------------------------------------------------------
  void OnGoal();
  /// The outfit index plus the share of its wealth range reached (below the next index).
  float OutfitNormalizedWealth() const;
  /// Ends the run (GameDone or the win-vehicle ride); only the first call acts.
  void OnGameDone();
  /// Dies with a reason; only the first end of a run acts.
  void OnKill(const std::string& killedBy);

  // ---- Character model ------------------------------------------------------------
  /// Installs the current skin's model; returns whether a new one was installed.
  bool SetCharacter(bool synchronize);
  void RefreshCharacter(bool synchronize);
  void OnGenderChanged(bool value);
  /// A gallery selection in the male (female) skins: re-dresses the runner when it is that
  /// gender or the gallery is open; a selection for the other gender waits for a gender change.
  void OnMaleSelectionChanged();
  void OnFemaleSelectionChanged();
  void OnHatSelectionChanged();
  void OnStartMoneyBought(int startMoney);
  void OnShopOpened();
  void OnShopClosed();
  void OnShopTabChanged();

  // ---- Lifecycle -------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // ---- Template fields ---------------------------------------------------------------
  engine::Ref<engine::SceneObject> turnHat;
  engine::Ref<engine::CapsuleCollider> capsule;
  engine::Ref<MoneyPile> moneyPile;
  engine::Ref<engine::SceneObject> fxUpgrade;
  engine::Ref<engine::SceneObject> fxDowngrade;
  engine::Ref<engine::SceneObject> fxMoneyLoseGoal;
  engine::Ref<PlayerInvestFeedback> investFeedback;
  engine::Ref<MoneyPickupFeedback> moneyPickupFeedback;
  std::shared_ptr<StockPickedValue> stockPicked;
  std::shared_ptr<StockResultValue> stockCompleted;
  std::shared_ptr<PelkoBase::IntValue> upgradeStartMoneyBought;
  std::shared_ptr<LevelTypeValue> currentLevelType;
  std::shared_ptr<PelkoBase::BoolValue> genderChanged;
  std::shared_ptr<AudioSfx> stockInvestSfx;

 private:
  static constexpr int ENEMY_LOSS = 20;
  static constexpr float STEP_BOUNCE_SPEED = 1.7f;

  /// The run ended (OnGameDone or OnKill) since it last started.
  bool RunEnded() const { return runEnded; }
  const PlayerVars* Vars() const;
  /// The remote settings taken at Awake (the runtime's, should that asset be gone).
  const RemoteConfig& Remote() const;
  void SetState(GameState state);
  float Now() const;
  engine::Vec3 Forward() const;
  engine::Vec3 SplineForward() const;
  engine::TouchInput* GlobalTouchInput();
  SegmentGoal* GoalSegment() const;
  void Spawn(const engine::Ref<engine::SceneObject>& effect, engine::Vec3 position, engine::Quat rotation);
  void Shake(const std::string& key);
  void PlaySound(std::string_view item);
  void StopSound(std::string_view item);

  // Set-up (player.cpp) and touch (player_touch.cpp).
  /// A part the template names by its own template (the pile, the feedback texts) is made under the runner.
  template <class T>
  void InstallFromTemplate(engine::Ref<T>& part);
  engine::Routine FirstFrame();
  void AddListeners();
  void ListenToGallery();
  void OnGallerySelectionChanged(const UnlockableType& type, const UnlockableAsset& asset, int index);
  void OnSkinSelectionChanged(int characterIndex);
  /// The saved game's skin gallery is open (the runner takes no touch meanwhile).
  static bool GalleryOpen();
  engine::Listener<const std::vector<engine::NodePass>&> NodeListener();
  void StartRun();
  bool OnIsland() const;
  bool InputAllowed() const;
  void SetInputAllowed(bool allowed);

  // The frame (player_frame.cpp).
  void RunFrame(float& move);
  void UpdateSpeed();
  void CheckRedFloor();
  void CheckOutfit();
  void CheckBankruptcy();
  void GoalSlide();
  void PileFollowsCharacter(float move);
  /// A ray down from above the character into _hits: any hit (an empty tag) or one on an object with the tag.
  bool CheckGrounded(const std::string& tag, engine::LayerMask mask);
  static const std::string& FloorTag();
  static const std::string& IslandTag();
  void OnNode(const std::vector<engine::NodePass>& passes);

  // The goal step (player_passes.cpp).
  void CollideWithGoalStep(engine::Collider& step);

  // Prizes, investment results and taxes (player_rewards.cpp).
  /// The prize (Fast) with the character's win or lose reaction: the obstacles' prize.
  void HandlePrizeWithAnimation(int value, const std::string& id);
  void SetAnimatorLayerWeight(float from, float to);
  bool InstantDowngrade() const;
  engine::Routine TaxRoutine(float tax);

  // Moves, jumps and the crash (player_moves.cpp).
  void OnEnemyDone();
  void PushBack();
  /// Ends a running jump at once, back on the ground.
  void CancelJump();
  bool InJump() const;
  /// What the jumps ask of the runner; each call does nothing once the runner is gone.
  PlayerJumps::Runner JumpingRunner();
  void SetJumpHeight(float height);
  void SetCapsuleLocalPosition(engine::Vec3 position);
  float CrashSpeed() const;
  void SetBothSpeeds(float speed);
  void CrashHopDone();

  // End of the run (player_run_end.cpp).
  void StartClimb();
  void StartGoalSlide();

  // Character model (player_character.cpp).
  void LinkAnimator();
  void ApplyStartMoney();

  engine::Ref<engine::SplineFollower> follower;
  engine::Ref<engine::Rigidbody> body;
  engine::Ref<PlayerBehaviour> behaviour;  // the level type's part, found on the runner's object at Awake
  bool inCrash = false;
  bool inGoal = false;
  bool hasHitObstacle = false;
  float reviveTime = -100.0f;  // the touch after the last revive; the invincibility window starts there
  bool willReachWinVehicle = false;
  float unitsPrGoalMoneyLost = 0.0f;
  float wantedSpeed = 0.0f;
  float speedVelocity = 0.0f;
  float lastRedLossTime = 0.0f;
  float crashJumpTime = 0.0f;
  float lastGoalMoneyLost = 0.0f;
  std::array<engine::RaycastHit, HIT_BUFFER_SIZE> _hits{};
  engine::TweenHandle crashHop{};
  bool runEnded = false;
  engine::ScopedConnection nodePassed;
  std::vector<engine::ScopedConnection> valueConnections;
  engine::ScopedConnection gallerySelection;
  engine::Ref<const RemoteConfig> remoteConfig;  // read every frame: taken once at Awake
  engine::Ref<LevelBase> runLevel;
  engine::Ref<PlayerSteering> steering;
  engine::Ref<PlayerMoney> money;
  engine::Ref<PlayerContacts> contacts;
  engine::Ref<PlayerJumps> jumps;
  engine::Ref<PlayerOutfit> outfit;
};
