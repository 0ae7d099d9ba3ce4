#pragma once
// CameraSystem: the run's camera rig (the root component of a rig template).
// It holds the twelve virtual cameras and the four target points the cameras
// follow and look at. From its creation it follows the runtime's run events
// that need nothing but the rig (the crash, the win vehicle, the bonus goal's
// two cameras); the run mode tells it of the rest, one method per event, and
// calls UpdateTargets after every frame's updates; switching a
// camera on hands the view to it, blended as the brain's blends for the pair say.
//
// "On" and "off" below mean activating and deactivating the camera's scene
// object; "reset" means the camera jumps to its targets at its next update
// instead of damping from where it was.

#include <memory>
#include <optional>
#include <vector>

#include "engine/cameras/camera_blend.h"
#include "engine/cameras/camera_blend_table.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/main/stock_pick.h"
#include "game/app/tuning/variables.h"
#include "game/run/cameras/pelko_mix_cam.h"
#include "game/run/cameras/runner_framing.h"

class LevelBase;
class Player;
class PlayerLevelWin;
class WorldData;

class CameraSystem final : public engine::Component {
 public:
  /// The smooth time of the stack camera's height.
  static constexpr float STACK_HEIGHT_SMOOTH_TIME = 0.4f;

  static void Describe(engine::TypeBuilder<CameraSystem>& t);

  /// Fills AllCams (an unbound camera or target is logged), hands the rig's
  /// blends to the brains of the runtime and connects to the run events.
  void Awake() override;

  engine::VirtualCamera* StartCam() const { return startCam.Get(); }
  PelkoMixCam* FollowMixCam() const { return followMixCam.Get(); }
  engine::VirtualCamera* BoardFollowCam() const { return boardFollowCam.Get(); }
  engine::VirtualCamera* CrashCam() const { return crashCam.Get(); }
  engine::VirtualCamera* StackCam() const { return stackCam.Get(); }
  engine::VirtualCamera* GameDoneCam() const { return gameDoneCam.Get(); }
  engine::VirtualCamera* PlayerWinEnterCam() const { return playerWinEnterCam.Get(); }
  engine::VirtualCamera* PlayerWinCam() const { return playerWinCam.Get(); }
  engine::VirtualCamera* PlayerWinGameDoneCam() const { return playerWinGameDoneCam.Get(); }
  engine::VirtualCamera* BonusFollowCam() const { return bonusFollowCam.Get(); }
  engine::VirtualCamera* BonusGoalIdleCam() const { return bonusGoalIdleCam.Get(); }
  engine::VirtualCamera* ShopCam() const { return shopCam.Get(); }
  /// nullptr when the template leaves the target unbound.
  engine::Transform* FollowTarget() const { return TransformOf(followTarget); }
  engine::Transform* BoardLookAt() const { return TransformOf(boardLookAt); }
  engine::Transform* StackTarget() const { return TransformOf(stackTarget); }
  engine::Transform* PlayerWinTarget() const { return TransformOf(playerWinTarget); }
  /// The eleven cameras other than the follow-mix camera, from startCam to
  /// shopCam in field order; filled at creation.
  const std::vector<engine::Ref<engine::VirtualCamera>>& AllCams() const { return allCams_; }

  /// The far clip of the world the level was built in (LevelBuild::world).
  /// Only when that world wants fog and the remote switch UseFog is on does
  /// every camera of AllCams with its own lens get the world's fog end as its
  /// far clip; otherwise (no world either) the clips stay as they are (also as
  /// an earlier fogged level left them).
  void OnLevelLoaded(const LevelBase& level);
  /// The far-clip rule above for a given world (none: nothing changes).
  void ApplyFog(const WorldData* world, bool remoteUseFog);

  /// Follow-mix camera off; every camera of AllCams on exactly when it is camera.
  void BlendTo(const engine::VirtualCamera* camera);

  /// Every run camera off and reset but shopCam, the fog of the level
  /// (OnLevelLoaded), the targets updated once and startCam on. The level and
  /// the runner may be none (no fog change, the targets stay).
  void OnLevelSetUp(const LevelBase* level, const Player* player);
  /// The run's first start in the level: startCam off; on a bonus level
  /// bonusFollowCam on, otherwise followMixCam on at mix 0 at once.
  void OnIngameStarted(bool bonusLevel);
  /// followMixCam off, boardFollowCam on looking at the pick's board.
  void OnStockPicked(const StockPick& pick);
  /// boardFollowCam off, followMixCam on.
  void OnStockCompleted();
  void OnCrashStarted();  // crashCam on
  void OnCrashEnded();    // crashCam off
  /// The stack camera starts at the height for the runner's pile at once, is
  /// reset, the targets are updated and it goes on.
  void OnGoalEntered(const Player* player, const LevelBase* level);
  void OnGoalEntered(const RunnerFraming* runner, const PlayerLevelWin* winDriver);
  /// stackCam off, playerWinEnterCam on and reset.
  void OnLevelVehicleReached();
  /// playerWinEnterCam off, playerWinCam on with its previous state marked
  /// valid, taken from the entry camera's pose: it damps from where the view
  /// was, never from the stale pose the set-up's reset left it.
  void OnLevelVehicleStarted();
  /// After the ride (playerWinCam on): playerWinCam off, playerWinGameDoneCam
  /// on; otherwise stackCam off, gameDoneCam on.
  void OnGameDone();
  void OnBonusGoalCam();      // gameDoneCam off, bonusGoalIdleCam on
  void OnBonusGoalWalkCam();  // bonusGoalIdleCam off, bonusFollowCam on
  /// followMixCam and crashCam reset.
  void OnRevive();
  void OnShopOpened();  // startCam off, shopCam on
  void OnShopClosed();  // shopCam off, startCam on
  /// The whole rig on or off (the city-builder view hides it).
  void SetRigVisible(bool visible);

  /// After every frame: followTarget and stackTarget follow the runner, the
  /// follow mix wanted for its pile (while followMixCam is on), the stack
  /// camera's height smoothed toward the one for its pile (while stackCam is
  /// on, on scaled time), and playerWinTarget follows the win-vehicle driver.
  /// A none runner or driver leaves its targets where they are.
  void UpdateTargets(const Player* player, const LevelBase* level);
  void UpdateTargets(const RunnerFraming* runner, const PlayerLevelWin* winDriver);

  engine::Ref<engine::VirtualCamera> startCam;
  engine::Ref<PelkoMixCam> followMixCam;
  engine::Ref<engine::VirtualCamera> boardFollowCam;
  engine::Ref<engine::VirtualCamera> crashCam;
  engine::Ref<engine::VirtualCamera> stackCam;  // a transposer: its follow offset's height is driven
  engine::Ref<engine::VirtualCamera> gameDoneCam;
  engine::Ref<engine::VirtualCamera> playerWinEnterCam;
  engine::Ref<engine::VirtualCamera> playerWinCam;
  engine::Ref<engine::VirtualCamera> playerWinGameDoneCam;
  engine::Ref<engine::VirtualCamera> bonusFollowCam;
  engine::Ref<engine::VirtualCamera> bonusGoalIdleCam;
  engine::Ref<engine::VirtualCamera> shopCam;
  engine::Ref<engine::SceneObject> followTarget;
  engine::Ref<engine::SceneObject> boardLookAt;
  engine::Ref<engine::SceneObject> stackTarget;
  engine::Ref<engine::SceneObject> playerWinTarget;
  std::shared_ptr<Variables> variables;  // the camera curves
  engine::CameraBlend defaultBlend;
  std::shared_ptr<engine::CameraBlendTable> blends;  // by camera object name; may be none

 private:
  static engine::Transform* TransformOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? &object->GetTransform() : nullptr;
  }
  static std::optional<RunnerFraming> FramingOf(const Player* player);
  static const PlayerLevelWin* WinDriverOf(const LevelBase* level);
  void HandBlendsToBrains();
  void ListenToRun();

  std::vector<engine::Ref<engine::VirtualCamera>> allCams_;
  float stackTransposerVelocity_ = 0.0f;
  std::vector<engine::ScopedConnection> runConnections_;
};
