#pragma once
// Runner tuning. Templates and effects whose classes arrive with the runner's
// issues are held as template roots.

#include <memory>
#include <vector>

#include "engine/assets/animation_curve.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/framework/core/value_assets.h"
#include "game/meta/kit/unlockable_type.h"

class TuningCheck;

struct PlayerVars {
  static void Describe(engine::TypeBuilder<PlayerVars>& t);
  void Validate(TuningCheck& check);

  /// speed times the remote base-speed multiplier, read anew at every call.
  float Speed() const;

  engine::Ref<engine::SceneObject> playerTemplate;           // content: "template"; the runner of a normal level
  std::vector<engine::Ref<engine::SceneObject>> characters;  // kept for the authoring tools
  std::shared_ptr<UnlockableType> maleSkins;                 // gallery lists of CharacterSkin
  std::shared_ptr<UnlockableType> femaleSkins;
  std::shared_ptr<UnlockableType> hats;  // entry 0 is no hat, entry k + 1 the character's k-th hat
  float startOffset = 2.0f;
  float speed = 10.0f;
  float preStockPickSpeed = 6.0f;
  float boardSpeed = 4.0f;
  float crashSpeed = 5.0f;
  float goalSlideSpeed = 6.0f;
  float islandJumpSpeed = 14.0f;
  float maxX = 2.2f;
  float islandJumpMaxX = 1.2f;
  engine::AnimationCurve xMoveToRotation;
  float timePrRedLoss = 0.12f;
  float upgradeDuration = 0.8f;
  engine::AnimationCurve upgradeRotation;
  engine::AnimationCurve crashJump;
  engine::AnimationCurve jumpPadJump;
  engine::AnimationCurve islandJump;
  float islandJumpFactor = 6.0f;
  std::shared_ptr<PelkoBase::BoolValue> isPlayerOnIsland;
  float goalTimePrStack = 0.05f;  // kept for the authoring tools
  engine::Ref<engine::SceneObject> fxMoneyLoseGoalStep;
  engine::Ref<engine::SceneObject> fxRevive;
  float reviveInvincibleDuration = 2.0f;
  engine::Ref<engine::SceneObject> fxTrustfund;
};
