/*
 * Ties tokens together through a shared count: taking one raises it, and the notification makes
 * the tokens still active change their look. The game state separately decides whether a token can
 * be taken and, at the end, starts its shrinking. Both connections are made in Start and dropped
 * in OnDestroy, since they call back into this object.
 */
#include "game/track/pickups/multiplier.h"

#include <algorithm>
#include <cmath>

#include "engine/core/event.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tweens.h"
#include "game/framework/utils/random_helper.h"
#include "game/presentation/haptics/haptic_manager.h"

void Multiplier::Describe(engine::TypeBuilder<Multiplier>& t) {
  t.Field<&Multiplier::col>("col");
  t.Field<&Multiplier::fxPickup>("fxPickup");
  t.Field<&Multiplier::models>("models");
  t.Field<&Multiplier::pickupSfx>("pickupSfx");
  t.Field<&Multiplier::multipliersCollected>("multipliersCollected");
  t.Field<&Multiplier::gameState>("gameState");
  t.Field<&Multiplier::sfxPitches>("sfxPitches");
}

void Multiplier::Start() {
  if (multipliersCollected) {
    // Reset before connecting, so this token's own listener does not see it.
    multipliersCollected->Set(0);
    followCount = multipliersCollected->Connect(engine::Listener<int>::Bind(this, &Multiplier::OnCountChanged));
  }
  engine::Transform& transform = GetTransform();
  engine::Vec3 local = transform.LocalPosition();
  local.x = PelkoBase::RandomHelper::SignedRange(0.0f, MAX_OFFSET);
  transform.SetLocalPosition(local);
  if (gameState) {
    followState = gameState->Connect(engine::Listener<GameState>::Bind(this, &Multiplier::OnGameState));
    // A level may be built before the run starts: its tokens wait for Ingame.
    if (col) col->SetEnabled(gameState->Value() == GameState::Ingame);
  }
}

void Multiplier::OnDestroy() {
  followCount.Reset();
  followState.Reset();
}

// With the default pitches, count 5 wraps to entry 1, one semitone up, or about 1.06. A negative
// count is turned away before the unsigned cast could make it a huge index.
float Multiplier::PitchFor(int count) const {
  if (sfxPitches.empty() || count < 0) return 1.0f;
  const float semitones = sfxPitches[static_cast<std::size_t>(count) % sfxPitches.size()];
  return std::exp2(semitones / 12.0f);
}

void Multiplier::OnTriggerEnter(engine::Collider& /*other*/) {
  // A taken token is inactive, so a further contact reported for it neither counts nor plays
  // again.
  if (!col || !col->Enabled() || !Owner().ActiveInHierarchy()) return;
  // Read before the increase, so the first token uses pitch entry 0.
  const int count = multipliersCollected ? multipliersCollected->Value() : 0;
  if (pickupSfx) pickupSfx->Play(PitchFor(count));
  engine::Runtime& runtime = GetRuntime();
  if (const engine::SceneObject* fx = fxPickup.Get()) {
    const engine::Transform& transform = GetTransform();
    runtime.Instantiate(*fx, {.parent = Owner().Parent(),
                              .worldPose = true,
                              .position = transform.Position(),
                              .rotation = transform.Rotation()});
  }
  // Must come before the count is raised: the notification also reaches this token, and
  // OnCountChanged skips it because it is already inactive.
  Owner().SetActive(false);
  if (multipliersCollected) multipliersCollected->SetAndInvoke(count + 1);
  HapticManager::PlayHaptic(HapticManager::HapticType::MEDIUM);
}

void Multiplier::OnCountChanged(int count) {
  if (Owner().ActiveInHierarchy()) ShowModel(count);
}

void Multiplier::ShowModel(int index) {
  if (models.empty()) return;
  // With three models, a count of 1 shows the second, and 5 stays on the third.
  const int shown = std::clamp(index, 0, static_cast<int>(models.size()) - 1);
  for (std::size_t i = 0; i < models.size(); ++i) {
    if (engine::SceneObject* model = models[i].Get()) model->SetActive(static_cast<int>(i) == shown);
  }
}

void Multiplier::OnGameState(GameState state) {
  if (col) col->SetEnabled(state == GameState::Ingame);
  if (state != GameState::GameDone || !Owner().ActiveInHierarchy()) return;
  // The callback runs half a second later, when the token may already be destroyed, so it holds a
  // Ref it can test instead of a plain pointer.
  const engine::Ref<engine::SceneObject> token(&Owner());
  engine::Tweens::Of(GetRuntime())
      .Scale(Owner(), engine::Vec3(0.0f), SHRINK_SECONDS, {.ease = engine::Ease::InSine, .onComplete = [token] {
                                                             if (token) token->SetActive(false);
                                                           }});
}
