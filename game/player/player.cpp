/*
 * Sets the runner up and answers questions about where it is and what it carries. Awake clones the
 * template parts, finds the components on the runner's object and hands them the references they
 * work with. Init then places the follower on the level's spline, while the routine begun by Start
 * applies the start money and later opens touch input. The queries read the follower, the pile and
 * the character at call time and fall back to neutral values when one is missing. The helpers at
 * the end wrap the runtime's services and the shared game state.
 */
#include "game/player/player.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/routines/routine.h"
#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "game/app/config/remote_config.h"
#include "game/app/tuning/variables.h"
#include "game/framework/camera_shake/simple_camera_shake_manager.h"
#include "game/framework/services/game_services.h"
#include "game/player/behaviours/player_behaviour.h"
#include "game/player/character/character.h"
#include "game/player/pile/money_pickup_feedback.h"
#include "game/player/pile/money_pile.h"
#include "game/player/pile/player_invest_feedback.h"
#include "game/player/player_contacts.h"
#include "game/player/player_jumps.h"
#include "game/player/player_money.h"
#include "game/player/player_outfit.h"
#include "game/player/player_steering.h"
#include "game/presentation/audio_sfx.h"
#include "game/run/levels/level_base.h"

// Describes PlayerBase first, then the parts and shared values that content assigns. The follower,
// steering and other components are not listed, because Awake looks them up on the runner's own
// object.
void Player::Describe(engine::TypeBuilder<Player>& t) {
  t.Base<PlayerBase>();
  t.Field<&Player::turnHat>("turnHat");
  t.Field<&Player::capsule>("capsule");
  t.Field<&Player::moneyPile>("moneyPile");
  t.Field<&Player::fxUpgrade>("fxUpgrade");
  t.Field<&Player::fxDowngrade>("fxDowngrade");
  t.Field<&Player::fxMoneyLoseGoal>("fxMoneyLoseGoal");
  t.Field<&Player::investFeedback>("investFeedback");
  t.Field<&Player::moneyPickupFeedback>("moneyPickupFeedback");
  t.Field<&Player::stockPicked>("stockPicked");
  t.Field<&Player::stockCompleted>("stockCompleted");
  t.Field<&Player::upgradeStartMoneyBought>("upgradeStartMoneyBought");
  t.Field<&Player::currentLevelType>("currentLevelType");
  t.Field<&Player::genderChanged>("genderChanged");
  t.Field<&Player::stockInvestSfx>("stockInvestSfx");
}

// ---- Creation ------------------------------------------------------------------------

void Player::Awake() {
  remoteConfig = &RemoteConfig::Of(GetRuntime());
  // These three installs must come before PlayerMoney is attached: it is handed the same
  // references, and would otherwise work on the templates instead of the copies under the runner.
  InstallFromTemplate(moneyPile);
  InstallFromTemplate(investFeedback);
  InstallFromTemplate(moneyPickupFeedback);
  money = Owner().GetComponent<PlayerMoney>();
  if (money) {
    money->Attach({.earnings = earnings,
                   .pile = moneyPile,
                   .pickupFeedback = moneyPickupFeedback,
                   .investFeedback = investFeedback});
  } else {
    engine::Log::Error("Player on \"{}\" has no PlayerMoney: the runner carries no money", Owner().Name());
  }
  if (engine::TouchInput* touchInput = GlobalTouchInput()) touchInput->SetEnabled(false);

  // Found before PlayerSteering and PlayerJumps are attached, since both are handed it.
  follower = Owner().GetComponent<engine::SplineFollower>();
  if (follower) nodePassed = follower->NodePassed().Connect(NodeListener());

  outfit = Owner().GetComponent<PlayerOutfit>();
  if (outfit) {
    outfit->Attach({.turnHat = turnHat, .variables = variables});
  } else {
    engine::Log::Error("Player on \"{}\" has no PlayerOutfit: the runner has no character model", Owner().Name());
  }
  SetCharacter(true);

  steering = Owner().GetComponent<PlayerSteering>();
  if (steering) {
    steering->Attach({.follower = follower, .turnHat = turnHat, .variables = variables, .remote = remoteConfig});
  } else {
    engine::Log::Error("Player on \"{}\" has no PlayerSteering: the runner cannot steer", Owner().Name());
  }
  body = Owner().GetComponent<engine::Rigidbody>();
  AddListeners();
  behaviour = Owner().GetComponent<PlayerBehaviour>();
  contacts = Owner().GetComponent<PlayerContacts>();
  if (contacts) {
    contacts->Attach({.runner = engine::Ref<Player>(this), .variables = variables, .remote = remoteConfig});
  } else {
    engine::Log::Error("Player on \"{}\" has no PlayerContacts: the runner reacts to no track object", Owner().Name());
  }
  jumps = Owner().GetComponent<PlayerJumps>();
  if (jumps) {
    jumps->Attach({.follower = follower, .variables = variables, .runner = JumpingRunner()});
  } else {
    engine::Log::Error("Player on \"{}\" has no PlayerJumps: the runner cannot jump", Owner().Name());
  }
  if (fxUpgrade) fxUpgrade->SetActive(false);
  if (fxDowngrade) fxDowngrade->SetActive(false);

  if (capsule) capsule->SetEnabled(false);
  lastRedLossTime = 0.0f;
  reviveTime = -100.0f;
  willReachWinVehicle = false;
  hasHitObstacle = false;
  // The flag belongs to the shared tuning and not to the runner, so a new runner clears whatever
  // value it holds and notifies its listeners.
  if (const PlayerVars* vars = Vars(); vars && vars->isPlayerOnIsland) vars->isPlayerOnIsland->SetAndInvoke(false);
}

void Player::Start() { engine::StartRoutine(*this, FirstFrame()); }

// Swaps a reference to a template for a live copy parented to the runner. The reference itself is
// overwritten, so code that reads the field afterwards gets the copy. An empty reference, or one
// that already names a live object, is left as it is.
template <class T>
void Player::InstallFromTemplate(engine::Ref<T>& part) {
  if (!part || !part->Owner().IsTemplate()) return;
  engine::SceneObject& clone = GetRuntime().Instantiate(part->Owner(), {.parent = &Owner()});
  part = clone.GetComponent<T>();
}

// Written as a routine because it spans several frames. The touch input that Awake switched off
// comes back only after the three waits, and the runner starts listening and accepting input right
// after that.
engine::Routine Player::FirstFrame() {
  ListenToGallery();
  LinkAnimator();
  ApplyStartMoney();
  // Touch stays off until the level, the cameras and the panels have settled.
  for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame();
  if (engine::TouchInput* touchInput = GlobalTouchInput()) touchInput->SetEnabled(true);
  AddTouch();
  SetInputAllowed(true);
}

void Player::Init(engine::SplineComputer* spline, LevelBase* level) {
  // Stored before the checks, so GoalSegment can find the level even when the follower or the
  // spline is missing.
  runLevel = level;
  if (!follower || !spline) {
    engine::Log::Error("Player.Init: {}", follower ? "no spline" : "the runner has no spline follower");
    return;
  }
  follower->SetSpline(spline);
  follower->SetFollowSpeed(0.0f);
  const PlayerVars* vars = Vars();
  // startOffset is a distance, while the follower is placed by percent; Travel converts one to the
  // other from the spline's start. Without tuning the runner stands at the very beginning.
  follower->SetPercent(spline->Travel(0.0, vars ? vars->startOffset : 0.0f).percent, false);
  nodePassed = follower->NodePassed().Connect(NodeListener());  // replaces the one made at Awake
  follower->Rebuild();
}

// Each shared value is optional, and one that is not assigned is simply not listened to. The
// scoped connections are kept in valueConnections so that they last as long as the runner;
// dropping one would end its callback.
void Player::AddListeners() {
  if (stockCompleted) {
    valueConnections.push_back(
        stockCompleted->Connect(engine::Listener<StockResult>::Bind(this, &Player::OnStockCompleted)));
  }
  if (genderChanged) {
    valueConnections.push_back(genderChanged->Connect(engine::Listener<bool>::Bind(this, &Player::OnGenderChanged)));
  }
  if (upgradeStartMoneyBought) {
    valueConnections.push_back(
        upgradeStartMoneyBought->Connect(engine::Listener<int>::Bind(this, &Player::OnStartMoneyBought)));
  }
}

engine::Listener<const std::vector<engine::NodePass>&> Player::NodeListener() {
  return engine::Listener<const std::vector<engine::NodePass>&>::Bind(this, &Player::OnNode);
}

// ---- Queries -------------------------------------------------------------------------

engine::Vec3 Player::GetPosition() const {
  const engine::SplineSample sample = CurrentSplineSample();
  const float xMod = variables ? variables->camera.followTargetXmod : 0.0f;
  const float offset = follower ? follower->MotionOffset().x : 0.0f;
  // With a motion offset of 2 and a followTargetXmod of 0.5 the point moves 1 unit along the
  // sample's right. Without tuning the share is 0 and the point stays on the spline.
  return sample.position + sample.Right() * (offset * xMod);
}

engine::Quat Player::GetRotation() const {
  const engine::SplineComputer* spline = follower ? follower->Spline() : nullptr;
  if (!spline) return engine::LookRotation(Forward(), engine::kUp);
  // Sampling ahead of the runner makes the view turn into a bend slightly before the runner gets
  // there.
  const double ahead = spline->Travel(follower->Percent(), 0.5f).percent;
  return engine::LookRotation(spline->Evaluate(ahead).forward, engine::kUp);
}

engine::Vec3 Player::GetCharacterPosition() const {
  return Character() ? Character()->Owner().GetTransform().Position() : Owner().GetTransform().Position();
}

float Player::GetGoalStackHeight() const {
  if (!moneyPile || !moneyPile->Owner().ActiveInHierarchy()) return 0.0f;
  // Measured from the capsule's object, or from the runner's own when there is no capsule: a pile
  // top at y 5 over a base at 1.5 gives 3.5.
  const float base = capsule ? capsule->Owner().GetTransform().Position().y : Owner().GetTransform().Position().y;
  return std::max(0.0f, moneyPile->GetGlobalTop().y - base);
}

// Counts the bills shown now, so while the pile is still stepping this differs from its wanted
// count.
int Player::StackHeight() const { return moneyPile ? moneyPile->Count() : 0; }

engine::SplineSample Player::CurrentSplineSample() const {
  return follower ? follower->CurrentSample() : engine::SplineSample{};
}

int Player::Level() const { return Character() ? Character()->OutfitIndex() : 0; }

int Player::GatesPassed() const { return contacts ? contacts->GatesPassed() : 0; }

bool Player::Invincible() const {
  const PlayerVars* vars = Vars();
  const float duration = vars ? vars->reviveInvincibleDuration : 0.0f;
  // reviveTime starts at -100, which the first test reads as no window. With a reviveTime of 12
  // and a duration of 3 the runner is invincible until just before 15; without tuning the duration
  // is 0 and the window never opens.
  return reviveTime > 0.0f && Now() < reviveTime + duration;
}

// ---- Helpers -------------------------------------------------------------------------

const PlayerVars* Player::Vars() const { return variables ? &variables->player : nullptr; }

const RemoteConfig& Player::Remote() const { return remoteConfig ? *remoteConfig : RemoteConfig::Of(GetRuntime()); }

float Player::Now() const { return static_cast<float>(GetRuntime().GetClock().Time()); }

engine::Vec3 Player::Forward() const { return Owner().GetTransform().Forward(); }

engine::Vec3 Player::SplineForward() const { return CurrentSplineSample().forward; }

engine::TouchInput* Player::GlobalTouchInput() { return GameServices::Of(GetRuntime()).TouchInput(); }

SegmentGoal* Player::GoalSegment() const { return runLevel ? runLevel->GoalSegment() : nullptr; }

void Player::SetState(GameState state) {
  // Without the shared asset the change is dropped and State keeps answering Start.
  if (gameState) gameState->SetAndInvoke(state);
}

GameState Player::State() const { return gameState ? gameState->Value() : GameState::Start; }

void Player::Spawn(const engine::Ref<engine::SceneObject>& effect, engine::Vec3 position, engine::Quat rotation) {
  if (!effect) return;
  engine::InstantiateParams params;
  // Parented beside the runner instead of under it, so the effect stays where it was made while
  // the runner moves on. The pose is therefore given in world space.
  params.parent = Owner().Parent();
  params.worldPose = true;
  params.position = position;
  params.rotation = rotation;
  GetRuntime().Instantiate(*effect, params);
}

void Player::Shake(const std::string& key) {
  // The shake is skipped when no manager instance exists.
  if (PelkoBase::SimpleCameraShakeManager* shakes = PelkoBase::SimpleCameraShakeManager::Instance()) shakes->Shake(key);
}

void Player::PlaySound(std::string_view item) { engine::Audio::Of(GetRuntime()).Play(item); }

void Player::StopSound(std::string_view item) { engine::Audio::Of(GetRuntime()).Stop(item); }
