#pragma once
// Character: the facade of the runner's avatar. Picks the outfit by wealth,
// drives the animator through the game's parameter names, switches the body
// between animated and ragdoll and blinks after a revive.
//
// Animator vocabulary: bools "walking", "in_air"; int "walk_style"; float
// "vertical_velocity"; triggers "ready", "idle", "crouch", "climb", "slide",
// "land", "interaction_loose", "bonus_run", "celebrate"; states "win" and
// "loose" (played directly) and "Land" (tested by IsLanding).

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_handle.h"
#include "game/app/tuning/variables.h"
#include "game/framework/ragdoll/ragdoll_controller.h"
#include "game/framework/utils/min_max.h"
#include "game/meta/items/character_skin.h"
#include "game/player/character/blink_fx.h"
#include "game/player/character/outfit.h"

class Character final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Character>& t);

  // ---- Authored ----------------------------------------------------------------
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> hips;  // the money pile follows it
  std::vector<engine::Ref<engine::SceneObject>> bones;
  engine::Ref<engine::ParticleSystem> crashSparks;
  engine::Ref<BlinkFx> invincibleBlink;
  std::vector<engine::Ref<Outfit>> outfits;  // index 0 the poorest tier
  /// Child k is the hat of gallery selection k + 1.
  engine::Ref<engine::SceneObject> hats;
  std::shared_ptr<Variables> variables;  // reads player.reviveInvincibleDuration
  int UPPER_BODY_LAYER = 1;

  // ---- Properties --------------------------------------------------------------
  engine::Animator* Animator() const { return animator.Get(); }
  engine::SceneObject* Hips() const { return hips.Get(); }
  const std::vector<engine::Ref<engine::SceneObject>>& Bones() const { return bones; }
  /// -1 until the first SetOutFit.
  int OutfitIndex() const { return currentOutFitIndex; }
  /// nullptr before the first SetOutFit or without outfits.
  Outfit* CurrentOutfit() const;
  int OutfitCount() const { return static_cast<int>(outfits.size()); }
  /// The skin (gallery entry) the model was made from; none when not set.
  const std::shared_ptr<CharacterSkin>& Skin() const { return skin; }
  void SetSkin(std::shared_ptr<CharacterSkin> value) { skin = std::move(value); }
  bool IsWalking() const { return isWalking; }
  PelkoBase::RagdollController* Ragdoll() const { return ragdoll.Get(); }

  // ---- Outfits -----------------------------------------------------------------
  /// Wears outfit `index` (clamped to the list) and sets its walk style. Nothing without outfits.
  void SetOutFit(int index);
  void SetOutFitByWealth(float wealth);
  /// The last outfit whose minimum wealth is at most `wealth`; 0 when none.
  int GetOutfitIndex(float wealth) const;
  /// The worn outfit's title; "" when none is worn.
  std::string GetCurrentTitle() const;
  /// Outfit `index`'s minimum wealth (index clamped; 0 without outfits).
  int GetMinWealthOnLevel(int index) const;
  /// From outfit `index`'s minimum wealth to the next one's (the last: its minimum + 10).
  PelkoBase::MinMax GetWealthSizeOnLevel(int index) const;
  /// Shows the gallery hat chosen (hiding the outfit's own hat parts) or none.
  void RefreshHat();
  void RemoveAllOutfits();
  void OnShopOpened();
  void OnShopClosed();
  /// Authoring: the transforms under the hips, depth first.
  void FindBones();

  // ---- Animation ---------------------------------------------------------------
  void PlayReady();
  void StopWalking();
  void Walk();
  void SetInAir(bool inAir);
  /// Plays "win" or "loose" and fades the upper-body layer in over 0.25 s.
  void PlayWalkAndReact(bool win);
  /// Walks above 0.3, idles below 0.1 (the intent to walk stays), nothing between.
  void SetWalkSpeed(float speed);
  void PlayCrouch();
  void PlayClimb();
  void PlayCrashSlide();
  void PlayLand();
  bool IsLanding() const;
  void SetVerticalVelocity(float velocity);
  void StopCrashSparks();
  void PlayStandAndLoose();
  void PlayBonusRun();
  void CelebrateWin();
  void BonusGoalIdle();
  void BonusGoalWalking();

  // ---- Body --------------------------------------------------------------------
  void GoAnimated();
  void GoRagdoll(engine::Vec3 force);
  /// Blinks about as long as the revive invincibility lasts.
  void TriggerInvincibilityBlink();
  /// Blink loops for an invincibility and a blink length (0 when the blink has no length).
  static int BlinkLoops(float invincibleSeconds, float blinkSeconds);

  void Awake() override;

 private:
  void Trigger(const char* name);
  void StopAndTrigger(const char* name);

  engine::Ref<PelkoBase::RagdollController> ragdoll;
  std::shared_ptr<CharacterSkin> skin;
  int currentOutFitIndex = -1;
  bool isWalking = false;
  engine::TweenHandle layerFade;
};
