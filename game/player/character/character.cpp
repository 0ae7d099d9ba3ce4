/*
 * Puts an outfit on the runner's model, feeds its animator and hands the body over to physics and
 * back. Requests by index, by wealth or from the shop all end in SetOutFit, which moves
 * currentOutFitIndex, switches the parts, sends the walk style and then settles the hats. Walking
 * is kept twice: isWalking is the wish to walk, the animator's "walking" bool is what it shows
 * now, and SetWalkSpeed brings the two together. Awake has to run before GoRagdoll or GoAnimated
 * can reach the ragdoll.
 */
#include "game/player/character/character.h"

#include <algorithm>

#include "engine/scene/runtime.h"
#include "engine/tween/tweens.h"
#include "game/framework/utils/misc_math.h"
#include "game/player/character/hat_selection.h"

namespace {

// Speeds between the two limits change nothing, so a speed wavering around 0.2 does not flip the
// animation back and forth.
constexpr float WALK_ABOVE = 0.3f;
constexpr float IDLE_BELOW = 0.1f;
constexpr float REACT_FADE_SECONDS = 0.25f;
constexpr float LANDING_UNTIL = 0.95f;
constexpr float LAST_TIER_SPAN = 10.0f;
constexpr int BONUS_GOAL_WALK_STYLE = 3;

// Adds a child before its own children and leaves out the object it starts from, so FindBones does
// not list the hips themselves.
void CollectBones(engine::SceneObject& object, std::vector<engine::Ref<engine::SceneObject>>& out) {
  for (const auto& child : object.Children()) {
    out.emplace_back(child.get());
    CollectBones(*child, out);
  }
}

}  // namespace

void Character::Describe(engine::TypeBuilder<Character>& t) {
  t.Field<&Character::animator>("animator");
  t.Field<&Character::hips>("hips");
  t.Field<&Character::bones>("bones");
  t.Field<&Character::crashSparks>("crashSparks");
  t.Field<&Character::invincibleBlink>("invincibleBlink");
  t.Field<&Character::outfits>("outfits");
  t.Field<&Character::hats>("hats");
  t.Field<&Character::variables>("variables");
  t.Field<&Character::UPPER_BODY_LAYER>("UPPER_BODY_LAYER").Range(0, 16);
  t.Field<&Character::ragdoll>("ragdoll").RuntimeOnly();
  t.Field<&Character::skin>("skin").RuntimeOnly();
}

void Character::Awake() {
  if (engine::Animator* model = animator.Get()) {
    ragdoll = model->GetComponent<PelkoBase::RagdollController>();
    // The upper-body layer has no influence until PlayWalkAndReact fades it in; a model with too
    // few layers is left alone.
    if (UPPER_BODY_LAYER < model->LayerCount()) model->SetLayerWeight(UPPER_BODY_LAYER, 0.0f);
  }
}

// ---- Outfits ------------------------------------------------------------------------

Outfit* Character::CurrentOutfit() const {
  if (currentOutFitIndex < 0 || currentOutFitIndex >= OutfitCount()) return nullptr;
  return outfits[static_cast<std::size_t>(currentOutFitIndex)].Get();
}

void Character::SetOutFit(int index) {
  if (outfits.empty()) return;
  currentOutFitIndex = std::clamp(index, 0, OutfitCount() - 1);
  // The other outfits go off before the worn one goes on, so an object listed in two outfits ends
  // up shown.
  for (int i = 0; i < OutfitCount(); ++i) {
    if (i != currentOutFitIndex && outfits[static_cast<std::size_t>(i)])
      outfits[static_cast<std::size_t>(i)]->SetOutfit(false);
  }
  Outfit* worn = CurrentOutfit();
  if (worn) {
    worn->SetOutfit(true);
    if (animator) animator->SetInteger("walk_style", worn->WalkAnimation());
  }
  RefreshHat();
}

void Character::SetOutFitByWealth(float wealth) { SetOutFit(GetOutfitIndex(wealth)); }

int Character::GetOutfitIndex(float wealth) const {
  int index = 0;
  for (int i = 0; i < OutfitCount(); ++i) {
    const Outfit* outfit = outfits[static_cast<std::size_t>(i)].Get();
    // There is no early stop and the last match wins, which relies on the list rising in wealth.
    // Minimums 0, 10 and 50 with wealth 30 give index 1.
    if (outfit && static_cast<float>(outfit->MinWealth()) <= wealth) index = i;
  }
  return index;
}

std::string Character::GetCurrentTitle() const {
  const Outfit* worn = CurrentOutfit();
  return worn ? worn->Title() : std::string();
}

int Character::GetMinWealthOnLevel(int index) const {
  if (outfits.empty()) return 0;
  const Outfit* outfit = outfits[static_cast<std::size_t>(std::clamp(index, 0, OutfitCount() - 1))].Get();
  return outfit ? outfit->MinWealth() : 0;
}

PelkoBase::MinMax Character::GetWealthSizeOnLevel(int index) const {
  const float min = static_cast<float>(GetMinWealthOnLevel(index));
  // With minimums 0, 10 and 50, index 1 gives 10 to 50 and index 2, having no next tier, 50 to 60.
  if (index + 1 >= OutfitCount()) return {min, min + LAST_TIER_SPAN};
  return {min, static_cast<float>(GetMinWealthOnLevel(index + 1))};
}

void Character::RefreshHat() {
  if (Outfit* worn = CurrentOutfit()) worn->RefreshHat();
  engine::SceneObject* hatRoot = hats.Get();
  if (!hatRoot) return;
  const int selection = HatSelectionIndex();
  for (std::size_t k = 0; k < hatRoot->ChildCount(); ++k) {
    // Selection 2 shows child 1; a selection beyond the last child hides them all.
    hatRoot->Child(k).SetActive(selection != 0 && static_cast<std::size_t>(selection) == k + 1);
  }
}

// currentOutFitIndex stays as it was, so CurrentOutfit still returns the last outfit worn.
void Character::RemoveAllOutfits() {
  for (const auto& outfit : outfits) {
    if (outfit) outfit->SetOutfit(false);
  }
}

void Character::OnShopOpened() { SetOutFit(OutfitCount() - 1); }

void Character::OnShopClosed() { SetOutFit(0); }

void Character::FindBones() {
  bones.clear();
  if (engine::SceneObject* root = hips.Get()) CollectBones(*root, bones);
}

// ---- Animation ---------------------------------------------------------------------

void Character::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

// Clearing isWalking too keeps SetWalkSpeed from starting the walk again over the triggered
// animation; that takes a new Walk.
void Character::StopAndTrigger(const char* name) {
  StopWalking();
  Trigger(name);
}

void Character::StopWalking() {
  if (animator) animator->SetBool("walking", false);
  isWalking = false;
}

void Character::Walk() {
  if (animator) animator->SetBool("walking", true);
  isWalking = true;
  SetInAir(false);
}

void Character::SetInAir(bool inAir) {
  if (inAir) StopWalking();
  if (animator) animator->SetBool("in_air", inAir);
}

void Character::SetWalkSpeed(float speed) {
  // False without an animator, which lets the idle branch below use the animator unchecked.
  const bool walking = animator && animator->GetBool("walking");
  if (speed > WALK_ABOVE) {
    if (!walking && isWalking) Walk();
  } else if (speed < IDLE_BELOW && walking) {
    // Only the animator's bool is cleared; isWalking keeps its value, so a later speed above 0.3
    // can resume the walk.
    animator->SetBool("walking", false);
    animator->SetTrigger("idle");
  }
}

void Character::PlayWalkAndReact(bool win) {
  engine::Animator* model = animator.Get();
  if (!model) return;
  model->Play(win ? "win" : "loose", UPPER_BODY_LAYER);
  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  // Ends a fade still running, otherwise two tweens would write the same layer weight.
  tweens.Kill(layerFade);
  const int layer = UPPER_BODY_LAYER;
  // The callback holds its own reference and layer number instead of this component, and checks
  // both at each step because the model may be gone by then.
  engine::Ref<engine::Animator> target = model;
  layerFade = tweens.Value<float>(0.0f, 1.0f, REACT_FADE_SECONDS,
                                  [target, layer](float weight) {
                                    if (target && layer < target->LayerCount()) target->SetLayerWeight(layer, weight);
                                  },
                                  {.target = model});
}

bool Character::IsLanding() const {
  if (!animator) return false;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  return state.IsName("Land") && state.normalizedTime < LANDING_UNTIL;
}

void Character::SetVerticalVelocity(float velocity) {
  if (animator) animator->SetFloat("vertical_velocity", velocity);
}

void Character::StopCrashSparks() {
  if (crashSparks) crashSparks->Stop(true, engine::ParticleStopBehavior::StopEmitting);
}

void Character::PlayReady() { StopAndTrigger("ready"); }
void Character::PlayCrouch() { StopAndTrigger("crouch"); }
void Character::PlayCrashSlide() { StopAndTrigger("slide"); }
void Character::PlayStandAndLoose() { StopAndTrigger("interaction_loose"); }
void Character::PlayBonusRun() { StopAndTrigger("bonus_run"); }
void Character::CelebrateWin() { StopAndTrigger("celebrate"); }
void Character::BonusGoalIdle() { StopAndTrigger("ready"); }
void Character::PlayClimb() { Trigger("climb"); }
void Character::PlayLand() { Trigger("land"); }

void Character::BonusGoalWalking() {
  Walk();
  // Replaces the outfit's walk style until the next SetOutFit writes it again.
  if (animator) animator->SetInteger("walk_style", BONUS_GOAL_WALK_STYLE);
}

// ---- Body -------------------------------------------------------------------------------

void Character::GoAnimated() {
  if (animator) animator->SetEnabled(true);
  if (ragdoll) ragdoll->SetAsAnimated();
}

void Character::GoRagdoll(engine::Vec3 force) {
  if (animator) animator->SetEnabled(false);
  StopCrashSparks();
  if (ragdoll) {
    ragdoll->SetAsRagdoll();
    ragdoll->AddForce(force, engine::ForceMode::VelocityChange);
  }
}

int Character::BlinkLoops(float invincibleSeconds, float blinkSeconds) {
  // Written as a negation so that NaN is refused as well as zero and below. Otherwise 2 s over 0.5
  // s gives 4 loops, and a ratio of 2.5 rounds to 2.
  if (!(blinkSeconds > 0.0f)) return 0;
  return static_cast<int>(PelkoBase::MiscMath::RoundHalfToEven(invincibleSeconds / blinkSeconds));
}

void Character::TriggerInvincibilityBlink() {
  BlinkFx* blink = invincibleBlink.Get();
  if (!blink) return;
  const float invincible = variables ? variables->player.reviveInvincibleDuration : 0.0f;
  blink->TriggerWithLoops(BlinkLoops(invincible, blink->Duration()));
}
