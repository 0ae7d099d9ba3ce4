/*
 * Reads the target's scale on enabling and tweens from it to a multiple and back; without a target
 * it does nothing.
 */
#include "game/track/boards/pump_tween.h"

#include "engine/tween/tweens.h"

void PumpTween::Describe(engine::TypeBuilder<PumpTween>& t) {
  t.Field<&PumpTween::target>("target");
  t.Field<&PumpTween::scale>("scale").Range(0.1f, 10.0f);
  t.Field<&PumpTween::halfSeconds>("halfSeconds").Range(0.01f, 10.0f);
  t.Field<&PumpTween::pumps>("pumps").Range(1, 100);
}

void PumpTween::OnEnable() {
  engine::SceneObject* pumped = target.Get();
  if (!pumped) return;
  const engine::Vec3 rest = pumped->GetTransform().LocalScale();
  // Yoyo counts each way as a loop, hence the doubling: 2 pumps make 4 loops of 0.12 s, 0.48 s in
  // all.
  engine::Tweens::Of(GetRuntime())
      .Scale(*pumped, rest * scale, halfSeconds,
             {.ease = engine::Ease::OutQuad, .loops = pumps * 2, .loopType = engine::LoopType::Yoyo});
}
