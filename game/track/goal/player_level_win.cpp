/*
 * Drives the ride that ends a track: a routine waits out the boarding and start delays, then opens
 * input and releases the spline follower. After that, finger updates only store a wanted sideways
 * offset, and the frame update passes it to the follower together with the vehicle's current speed
 * until the spline ends. Arrival stops the follower, which also silences the frame update, so the
 * closing steps are not repeated on later frames. The follower and the vehicle must sit on this
 * same object, because activation without either one logs a warning and starts no ride.
 */
#include "game/track/goal/player_level_win.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>

#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/physics/collider.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/main/layers.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/tuning/variables.h"
#include "game/framework/camera_shake/simple_camera_shake_manager.h"
#include "game/framework/run_events/run_events.h"
#include "game/meta/items/character_skin.h"
#include "game/presentation/haptics/haptic_manager.h"
#include "game/run/players/character_models.h"
#include "game/track/goal/level_win.h"
#include "game/track/goal/win_vehicle_base.h"
#include "game/track/pickups/pickup.h"

namespace {
constexpr float BOARD_SECONDS = 1.0f;
constexpr float START_SECONDS = 0.4f;
constexpr float EFFECT_HEIGHT = 1.0f;
constexpr float AHEAD_WITHOUT_ISLAND = 6.0f;
const char* const LANDING_SHAKE = "heli_land";

/// The direction flattened onto the ground; world forward when it points straight up or down.
engine::Vec3 Flattened(engine::Vec3 direction) {
  direction.y = 0.0f;
  // The squared length is compared, so the limit is a flat part of about 0.0001 units; normalising
  // anything shorter would divide by almost zero.
  return glm::dot(direction, direction) > 1e-8f ? glm::normalize(direction) : engine::kForward;
}
}  // namespace

void PlayerLevelWin::Describe(engine::TypeBuilder<PlayerLevelWin>& t) { t.Base<PlayerBase>(); }

void PlayerLevelWin::Awake() {
  follower = GetComponent<engine::SplineFollower>();
  // Held back until the ride moves off, because Update takes a running follower to mean the ride
  // is on.
  if (follower) follower->SetFollow(false);
  inputReceived = false;
  vehicle = GetComponent<WinVehicleBase>();
}

void PlayerLevelWin::Start() {
  if (variables) inputToMove = variables->input.touchToMove;
}

void PlayerLevelWin::Activate(int outfit) {
  // Kept as a member because it is needed twice: by the vehicle at boarding and by the celebrating
  // character at arrival.
  outfitIndex = outfit;
  activated = true;
  engine::Log::Info("Win vehicle \"{}\" activated with outfit {}", Owner().Name(), outfit);
  if (!follower || !vehicle) {
    engine::Log::Warning("Win vehicle \"{}\" has no {} to ride with", Owner().Name(),
                         follower ? "vehicle" : "spline follower");
    return;
  }
  engine::StartRoutine(*this, Ride());
}

engine::Routine PlayerLevelWin::Ride() {
  if (SaveGameManager* save = SaveGameManager::Instance()) save->OnTripToIslandStarted();
  vehicle->Activate(outfitIndex);
  SpawnEnterEffect(engine::LookRotation(Flattened(GetTransform().Forward())));
  if (LevelWin* track = GetComponentInParent<LevelWin>(true)) track->ShowCollectibles();
  co_await engine::WaitForSeconds(BOARD_SECONDS);

  // The references are tested again after the waits, since they may have emptied while the routine
  // was suspended.
  if (vehicle) vehicle->StartVehicle();
  co_await engine::WaitForSeconds(START_SECONDS);

  RunEvents::Of(GetRuntime()).vehicleStarted.Invoke();
  AddTouch();
  inputAllowed = true;
  if (follower) {
    // Released at zero speed, so the ride does not lurch on whatever speed the follower held
    // before; Update then feeds it the vehicle's eased speed.
    follower->SetFollowSpeed(0.0f);
    follower->SetFollow(true);
  }
  if (vehicle) vehicle->StartMove();

  // The steering hint stays up until the player steers or the ride is over.
  RunEvents::Of(GetRuntime()).rideHintShown.Invoke();
  co_await engine::WaitUntil([this] { return inputReceived || arrived; });
  RunEvents::Of(GetRuntime()).rideHintHidden.Invoke();
}

void PlayerLevelWin::OnFingerUpdate(const engine::Finger& finger) {
  if (!inputAllowed || !follower) return;
  // Fingers reports its fallback density when the screen gives none; a zero here would divide by zero.
  float dpi = engine::Fingers::Of(GetRuntime()).Dpi();
  if (!(dpi > 0.0f)) dpi = engine::Fingers::FALLBACK_DPI;
  const float timeScale = GetRuntime().GetClock().TimeScale();
  // Dividing pixels by the density turns the drag into inches, so the same finger travel steers
  // equally on different screens. With a time scale of 1, 400 dpi and an inputToMove of 2, a drag
  // of 100 pixels adds 0.25 * 2 = 0.5 to the follower's offset. At a time scale of 0 the drag adds
  // nothing.
  wantedX = follower->MotionOffset().x +
            timeScale * (finger.screenPosition.x / dpi - finger.lastScreenPosition.x / dpi) * inputToMove;
  // Any update accepted here counts as steering, even with an unmoved finger, and ends the wait in
  // Ride.
  inputReceived = true;
  const float maxX = variables ? variables->player.maxX : 0.0f;
  // The sign is kept, so with a limit of 2 a wanted -3.5 becomes -2. Without variables the limit
  // is 0 and the ride stays on the spline's centre.
  if (std::abs(wantedX) > maxX) wantedX = std::copysign(maxX, wantedX);
}

void PlayerLevelWin::Update() {
  if (!follower || !follower->IsFollowing()) return;
  follower->SetMotionOffset({wantedX, 0.0f});
  follower->SetFollowSpeed(vehicle ? vehicle->Speed() : 0.0f);
  if (follower->ClippedPercent() >= 1.0) Arrive();
}

void PlayerLevelWin::Arrive() {
  // Stopped first, so that nothing listening to the game state sees the ride still on.
  follower->SetFollow(false);
  inputAllowed = false;
  arrived = true;
  if (gameState) gameState->SetAndInvoke(GameState::GameDone);
  PlaceCelebrant();
  // No rotation here, whereas the boarding effect is turned along the heading.
  SpawnEnterEffect(engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
  if (PelkoBase::SimpleCameraShakeManager* shakes = PelkoBase::SimpleCameraShakeManager::Instance()) {
    shakes->Shake(LANDING_SHAKE);
  }
  HapticManager::PlayHaptic(HapticManager::HapticType::HEAVY);
  if (SaveGameManager* save = SaveGameManager::Instance()) save->OnReachedIsland();
  if (vehicle) vehicle->ReachedIsland();
  RunEvents::Of(GetRuntime()).islandReached.Invoke();
}

void PlayerLevelWin::CharacterSpot(engine::Vec3& position, engine::Quat& rotation) const {
  const LevelWin* track = GetComponentInParent<LevelWin>(true);
  const Island* island = track ? track->Island() : nullptr;
  if (island && island->playerSpawn) {
    position = island->playerSpawn->GetTransform().Position();
    rotation = island->playerSpawn->GetTransform().Rotation();
    return;
  }
  const engine::Vec3 ahead = Flattened(GetTransform().Forward());
  // The height is kept because the direction is flat: from (0, 2, 10) with a forward of (0, 0, 1)
  // the spot is (0, 2, 16).
  position = GetTransform().Position() + ahead * AHEAD_WITHOUT_ISLAND;
  rotation = engine::LookRotation(ahead);
}

void PlayerLevelWin::PlaceCelebrant() {
  const SaveGameManager* save = SaveGameManager::Instance();
  // The saved character wins; without a save manager the first male skin stands in, and without
  // variables either there is no skin and the island stays empty.
  const std::shared_ptr<CharacterSkin> skin = save        ? save->GetCurrentCharacterTemplate()
                                              : variables ? SkinAt(variables->player.maleSkins, 0)
                                                          : nullptr;
  if (!skin || !skin->SkinModel()) {
    engine::Log::Warning("Win vehicle \"{}\" has no character skin to put on the island", Owner().Name());
    return;
  }
  // Placed beside the ride object rather than under it, in world coordinates, so the character
  // does not inherit the vehicle's transform.
  engine::InstantiateParams params{.parent = Owner().Parent(), .worldPose = true};
  CharacterSpot(params.position, params.rotation);
  engine::SceneObject& model = GetRuntime().Instantiate(*skin->SkinModel(), params);
  celebrant = &model;
  const CharacterModels& models = CharacterModels::Of(GetRuntime());
  models.WearOutfit(model, outfitIndex);
  models.Celebrate(model);
}

void PlayerLevelWin::SpawnEnterEffect(engine::Quat rotation) const {
  const engine::SceneObject* effect = variables ? variables->level.fxHelicopterEnter.Get() : nullptr;
  if (!effect) return;
  GetRuntime().Instantiate(*effect, {.parent = Owner().Parent(),
                                     .worldPose = true,
                                     .position = GetTransform().Position() + engine::kUp * EFFECT_HEIGHT,
                                     .rotation = rotation});
}

void PlayerLevelWin::OnTriggerEnter(engine::Collider& other) {
  // The cheap layer test comes first, so other contacts never reach the search through the
  // parents.
  if (other.Owner().Layer() != Layers::MoneyTrigger) return;
  Pickup* pickup = other.Owner().GetComponentInParent<Pickup>(true);
  if (!pickup) return;
  // Read before OnPickUp, so the amount does not depend on what collecting does to the pickup.
  const int value = pickup->value;
  pickup->OnPickUp(*this);
  // Without an earnings value the pickup is still collected and the haptic still plays.
  if (earnings) earnings->SetAndInvoke(earnings->Value() + static_cast<float>(value));
  HapticManager::PlayHaptic(HapticManager::HapticType::LIGHT);
}
