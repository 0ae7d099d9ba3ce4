#pragma once
// GameDoneMultiplyWheel: the prize wheel. It turns slowly while idle; the spin
// button plays the video, and a watched video spins the wheel fast down to a
// stop. The label nearest the needle (the children of the wheel's first child)
// pulses and its number is the factor. The needle's animator gets the trigger
// "tick" each time a 45-degree sector passes it.

#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "game/screens/end_flow/multipliers/game_done_multiply_base.h"

namespace engine {
class SceneObject;
}

class GameDoneMultiplyWheel final : public GameDoneMultiplyBase {
 public:
  static constexpr float IDLE_SPEED = 74.0f;  // degrees per second
  static constexpr float IDLE_LOOP_SECONDS = 2.0f;
  static constexpr float SECTOR_DEGREES = 45.0f;
  static constexpr float MIN_SPIN_SPEED = 1700.0f;
  static constexpr float MAX_SPIN_SPEED = 2400.0f;
  static constexpr float PULSE_SCALE = 1.3f;
  static constexpr float PULSE_SECONDS = 0.2f;
  static constexpr int PULSE_LOOPS = 6;

  static void Describe(engine::TypeBuilder<GameDoneMultiplyWheel>& t);

  std::string GetRvId() const override { return "Multiply_Wheel"; }
  /// The spin button can be pressed; the wheel starts at a random angle and turns idly.
  void Init() override;
  /// Stops the idle turning.
  void Hide() override;
  void Awake() override;

  /// Stops the idle turning, plays the video and hides the block's no-thanks button.
  void OnSpinClicked();

  /// Turns the wheel back by `degrees` about its z axis; ticks the needle when the
  /// sector at the needle changes (also across 0 degrees).
  void Turn(float degrees);
  /// The child of the label row nearest the needle; the earlier one on a tie; none without labels.
  engine::SceneObject* NearestLabel() const;
  /// The factor is the first number in the text (at least 1).
  void SetReward(std::string_view prizeText);
  bool IdleSpinning() const;

  engine::Ref<engine::SceneObject> wheel;
  engine::Ref<engine::Animator> needle;
  engine::Ref<engine::Button> spinBtn;

 private:
  void RewardSuccess() override;
  void StopIdleSpin();
  /// One turn at `speed` degrees per second for this frame.
  void TurnStep(float speed);
  void TakePrize();

  engine::TweenHandle idleSpin;
};
