/*
 * Breaks the board and pays in one go, then holds the runner for a moment before releasing it.
 */
#include "game/track/obstacles/obstacle_surfboard.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"

void ObstacleSurfboard::Describe(engine::TypeBuilder<ObstacleSurfboard>& t) {
  t.Base<ObstacleBase>();
  t.Field<&ObstacleSurfboard::model>("model");
  t.Field<&ObstacleSurfboard::destroyParticle>("destroyParticle");
  t.Field<&ObstacleSurfboard::collisionSfx>("collisionSfx");
}

void ObstacleSurfboard::OnHit(GivePrize givePrize, Done done) {
  engine::StartRoutine(*this, Break(std::move(givePrize), std::move(done)));
}

// Taking the callbacks by value keeps done alive in the coroutine through the wait.
engine::Routine ObstacleSurfboard::Break(GivePrize givePrize, Done done) {
  if (collisionSfx) collisionSfx->Play();
  if (engine::MeshRenderer* board = model.Get()) {
    // Just the renderer and collider are disabled; the board's object stays active, so its other
    // components and children are not switched off.
    board->SetEnabled(false);
    if (engine::Collider* hitArea = board->Owner().GetComponent<engine::Collider>()) hitArea->SetEnabled(false);
  }
  if (destroyParticle) destroyParticle->Owner().SetActive(true);
  if (givePrize) givePrize(value, PRIZE_ID);

  co_await engine::WaitForSeconds(DONE_DELAY);
  if (done) done();
}
