#pragma once
// ObstacleSlotMachine: an obstacle that deals a random money change. When hit
// it switches its trigger off, draws its value from possibleValues (the
// runtime's generator), plays "loose" on its animator for a loss and "win"
// otherwise; 0.75 s later it hands out the value with the win sound (value > 0)
// or the lose sound (0 too), and 0.3 s after that lets the runner go.

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/routines/routine.h"
#include "engine/scene/reflection.h"
#include "game/presentation/audio_sfx.h"
#include "game/track/obstacles/obstacle_base.h"

class ObstacleSlotMachine final : public ObstacleBase {
 public:
  static constexpr float PRIZE_DELAY = 0.75f;
  static constexpr float DONE_DELAY = 0.3f;
  static constexpr const char* PRIZE_ID = "SlotMachine";

  static void Describe(engine::TypeBuilder<ObstacleSlotMachine>& t);

  void OnHit(GivePrize givePrize, Done done) override;

  /// The values a hit may deal; with none the authored `value` is dealt.
  std::vector<int> possibleValues;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::Animator> animator;
  std::shared_ptr<AudioSfx> triggerSfx;
  std::shared_ptr<AudioSfx> winSfx;
  std::shared_ptr<AudioSfx> loseSfx;

 private:
  engine::Routine Deal(GivePrize givePrize, Done done);
};
