/*
 * Turns the wheel with two tweens that share TurnStep: an endless idle one started by Init, and a
 * slowing one started by RewardSuccess after the video. When the second ends, TakePrize picks the
 * label nearest the needle, pulses it and then publishes its number through SetReward.
 * OnSpinClicked stops the idle tween before the video, since both would otherwise turn the wheel
 * at once.
 */
#include "game/screens/end_flow/multipliers/game_done_multiply_wheel.h"

#include <cmath>
#include <limits>

#include "engine/core/math.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/framework/utils/min_max.h"
#include "game/screens/end_flow/multipliers/game_done_extra_multiplier.h"
#include "game/screens/end_flow/multipliers/multiplier_buttons.h"
#include "game/screens/end_flow/multipliers/prize_number.h"
#include "game/screens/screen_buttons.h"

namespace {

// Sector 0 is centred on 0 degrees; 337.5 and up is sector 8, the same place as 0
// but another index, so passing 0 degrees ticks too.
int SectorAt(float degrees) {
  // Rounds to the nearest multiple of 45: 22 degrees gives floor(44.5 / 45) = 0, 23 degrees gives
  // floor(45.5 / 45) = 1.
  return static_cast<int>(
      std::floor((degrees + GameDoneMultiplyWheel::SECTOR_DEGREES / 2.0f) / GameDoneMultiplyWheel::SECTOR_DEGREES));
}

}  // namespace

void GameDoneMultiplyWheel::Describe(engine::TypeBuilder<GameDoneMultiplyWheel>& t) {
  t.Base<GameDoneMultiplyBase>();
  t.Field<&GameDoneMultiplyWheel::wheel>("wheel");
  t.Field<&GameDoneMultiplyWheel::needle>("needle");
  t.Field<&GameDoneMultiplyWheel::spinBtn>("spinBtn");
}

void GameDoneMultiplyWheel::Awake() {
  KeepAnimatorStateWhenDisabled(spinBtn);
  BindButton(spinBtn, this, &GameDoneMultiplyWheel::OnSpinClicked);
}

void GameDoneMultiplyWheel::Init() {
  GameDoneMultiplyBase::Init();
  ShowButton(spinBtn, true);
  if (wheel) wheel->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, PelkoBase::MinMax(0.0f, 365.0f).GetRandomValue()});
  // A repeated Init without Hide would otherwise overwrite the handle of a running tween, and two
  // idle tweens would turn the wheel together.
  StopIdleSpin();
  // The tween's own value is ignored; it serves as an endless per-frame callback, so the turning
  // follows the frame time and not the two-second loop.
  idleSpin = engine::Tweens::Of(GetRuntime())
                 .Value(0.0f, 1.0f, IDLE_LOOP_SECONDS, [](float) {},
                        {.ease = engine::Ease::Linear, .loops = -1, .target = this, .onUpdate = [this] {
                           TurnStep(IDLE_SPEED);
                         }});
}

void GameDoneMultiplyWheel::Hide() { StopIdleSpin(); }

bool GameDoneMultiplyWheel::IdleSpinning() const { return engine::Tweens::Of(GetRuntime()).IsActive(idleSpin); }

void GameDoneMultiplyWheel::StopIdleSpin() {
  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  if (tweens.IsActive(idleSpin)) tweens.Kill(idleSpin);
  idleSpin = {};
}

void GameDoneMultiplyWheel::OnSpinClicked() {
  StopIdleSpin();
  ShowVideo();
  if (spinBtn) spinBtn->SetInteractable(false);
  engine::SceneObject* parent = Owner().Parent();
  if (auto* block = parent ? parent->GetComponent<GameDoneExtraMultiplier>() : nullptr) block->HideNoThanks();
}

void GameDoneMultiplyWheel::TurnStep(float speed) { Turn(speed * GetRuntime().GetClock().DeltaTime()); }

void GameDoneMultiplyWheel::Turn(float degrees) {
  if (!wheel) return;
  engine::Transform& transform = wheel->GetTransform();
  const float before = transform.LocalEulerAngles().z;
  transform.SetLocalRotation(transform.LocalRotation() * engine::EulerDegrees({0.0f, 0.0f, -degrees}));
  const float after = transform.LocalEulerAngles().z;
  // One call gives at most one tick, however many borders it crosses: at 2400 degrees per second a
  // 0.02 s frame turns 48 degrees, which can pass two.
  if (SectorAt(after) != SectorAt(before) && needle) needle->SetTrigger("tick");
}

void GameDoneMultiplyWheel::RewardSuccess() {
  const float speed = PelkoBase::MinMax(MIN_SPIN_SPEED, MAX_SPIN_SPEED).GetRandomValue();
  // A faster spin also lasts longer: 1700 gives 2.4 s, 2050 gives 2.7 s and 2400 gives 3.0 s,
  // before a random change of up to 10 percent either way.
  const float duration = (2.4f + 0.6f * (speed - MIN_SPIN_SPEED) / (MAX_SPIN_SPEED - MIN_SPIN_SPEED)) *
                         PelkoBase::MinMax(0.9f, 1.1f).GetRandomValue();
  // OutQuad lets the speed fall with the square of the time left, so the whole turn is about a
  // third of speed times duration: 1700 over 2.4 s gives about 1360 degrees, a little under four
  // turns.
  engine::Tweens::Of(GetRuntime())
      .Value(speed, 0.0f, duration, [this](float current) { TurnStep(current); },
             {.ease = engine::Ease::OutQuad, .target = this, .onComplete = [this] { TakePrize(); }});
}

engine::SceneObject* GameDoneMultiplyWheel::NearestLabel() const {
  if (!wheel || wheel->Children().empty() || !needle) return nullptr;
  const engine::Vec3 needleAt = needle->Owner().GetTransform().Position();
  engine::SceneObject* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  // World positions are compared, because the labels' positions within their row do not change as
  // the wheel turns.
  for (const auto& label : wheel->Children().front()->Children()) {
    const float distance = glm::distance(label->GetTransform().Position(), needleAt);
    if (distance < nearestDistance) {
      nearest = label.get();
      nearestDistance = distance;
    }
  }
  return nearest;
}

void GameDoneMultiplyWheel::TakePrize() {
  engine::SceneObject* label = NearestLabel();
  // Without a label a result is still published, at once and with no pulse, so a flow polling
  // HasValue is not left waiting.
  if (!label) {
    SetReward("");
    return;
  }
  const auto* text = label->GetComponent<engine::Text>();
  const std::string prize = text ? text->text : "0";
  const float scale = label->GetTransform().LocalScale().x * PULSE_SCALE;
  // Six yoyo loops of 0.2 s take about 1.2 s and, being an even number, end at the starting scale.
  // The text is captured by value because it is used after this method has returned.
  engine::Tweens::Of(GetRuntime())
      .Scale(*label, engine::Vec3(scale), PULSE_SECONDS,
             {.ease = engine::Ease::InOutSine,
              .loops = PULSE_LOOPS,
              .loopType = engine::LoopType::Yoyo,
              .target = this,
              .onComplete = [this, prize] { SetReward(prize); }});
}

void GameDoneMultiplyWheel::SetReward(std::string_view prizeText) { SetValue(FactorIn(prizeText)); }
