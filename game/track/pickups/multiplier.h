#pragma once
// Multiplier: a token on the track that counts up the end-of-level multiplier
// (multipliersCollected; the end-of-level flow multiplies the earnings by the
// count plus 1). Whatever reaches its trigger takes it, so the physics layers
// keep everything but the runner away from MultiplierTrigger.
//
// First frame: the count goes back to 0 silently (a level counts from 0), the
// token moves sideways by a random offset, and its trigger is on only while the
// game state is Ingame. Taken: its sound at a pitch that climbs with the count,
// a burst, the token off, the count up by one (notified), a medium haptic. Every
// token still on shows the model of the new count. On GameDone a token still on
// shrinks away.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/app/main/game_values.h"
#include "game/framework/core/value_assets.h"
#include "game/presentation/audio_sfx.h"

class Multiplier final : public engine::Component {
 public:
  /// The sideways offset is drawn in [-MAX_OFFSET, MAX_OFFSET].
  static constexpr float MAX_OFFSET = 2.4f;
  static constexpr float SHRINK_SECONDS = 0.5f;

  static void Describe(engine::TypeBuilder<Multiplier>& t);

  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// The pitch of the sound of a token taken after `count` others: 2^(sfxPitches[count mod n] / 12).
  float PitchFor(int count) const;

  engine::Ref<engine::Collider> col;
  engine::Ref<engine::SceneObject> fxPickup;             // particle template
  std::vector<engine::Ref<engine::SceneObject>> models;  // one look per count of tokens taken
  std::shared_ptr<AudioSfx> pickupSfx;
  std::shared_ptr<PelkoBase::IntValue> multipliersCollected;
  std::shared_ptr<GameStateValue> gameState;
  std::vector<float> sfxPitches{0.0f, 1.0f, 2.0f, 3.0f};  // semitones

 private:
  void OnCountChanged(int count);
  void OnGameState(GameState state);
  void ShowModel(int index);

  engine::ScopedConnection followCount;
  engine::ScopedConnection followState;
};
