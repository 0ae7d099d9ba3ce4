#pragma once
// ObstacleSurfboard: an obstacle that breaks when hit. The board's renderer
// and the collider on its object go off, the splinters' object comes on, the
// fixed `value` is handed out at once, and 0.8 s later the runner may go.

#include <memory>

#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/routines/routine.h"
#include "engine/scene/reflection.h"
#include "game/presentation/audio_sfx.h"
#include "game/track/obstacles/obstacle_base.h"

class ObstacleSurfboard final : public ObstacleBase {
 public:
  static constexpr float DONE_DELAY = 0.8f;
  static constexpr const char* PRIZE_ID = "Surfboard";

  static void Describe(engine::TypeBuilder<ObstacleSurfboard>& t);

  void OnHit(GivePrize givePrize, Done done) override;

  /// The board: a renderer with the obstacle's collider on the same object.
  engine::Ref<engine::MeshRenderer> model;
  engine::Ref<engine::ParticleSystem> destroyParticle;
  std::shared_ptr<AudioSfx> collisionSfx;

 private:
  engine::Routine Break(GivePrize givePrize, Done done);
};
