#pragma once
// WinVehicleBase: the vehicle the win-vehicle driver rides along the finish
// track. It owns the follow speed the driver reads every frame: 0 until
// StartMove eases it up to SPEED in 0.5 s; once less than the vehicle's landing
// distance of track is left it eases down to 0.3 * SPEED in 0.25 s (landing).
// StartVehicle fires the animator's "start"; each vehicle adds its own
// Activate, ReachedIsland and landing touches.

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

class PlayerLevelWin;

class WinVehicleBase : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<WinVehicleBase>& t);

  /// The runner boarded wearing this outfit tier.
  virtual void Activate(int outfitIndex) = 0;
  void StartVehicle();
  void StartMove();
  virtual void ReachedIsland() = 0;

  /// The driver's follow speed.
  float Speed() const { return speed; }
  bool IsLanding() const { return landing; }

  void Awake() override;
  void Update() override;

  engine::Ref<engine::Animator> animator;
  float SPEED = 0.0f;

 protected:
  struct Motion {
    float speed = 0.0f;  // the SPEED default
    engine::Ease startEase = engine::Ease::Linear;
    float landingDistance = 0.0f;  // track left when the landing starts
  };
  explicit WinVehicleBase(Motion motion);

  /// Called once, when the landing starts.
  virtual void OnLanding() {}
  PlayerLevelWin* Player() const { return player.Get(); }

 private:
  void EaseSpeed(float from, float to, float duration, engine::Ease ease);
  float TrackLeft() const;

  Motion motion;
  engine::Ref<PlayerLevelWin> player;
  engine::TweenHandle speedTween;
  float speed = 0.0f;
  bool moving = false;
  bool landing = false;
};
