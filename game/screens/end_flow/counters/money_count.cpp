/*
 * Tweens a plain progress from 0 to 1 and turns each step into money with LerpMoney, because a
 * float cannot carry a large amount exactly. The routine ends once the tween is no longer active.
 */
#include "game/screens/end_flow/counters/money_count.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "game/screens/end_flow/end_flow_math.h"

engine::Routine CountMoney(engine::Component& owner, std::int64_t from, std::int64_t to, float duration,
                           std::function<void(std::int64_t)> show) {
  engine::Tweens& tweens = engine::Tweens::Of(owner.GetRuntime());
  const engine::TweenHandle count = tweens.Value(
      0.0f, 1.0f, duration, [from, to, show = std::move(show)](float t) { show(EndFlowMath::LerpMoney(from, to, t)); },
      {.ease = engine::Ease::Linear, .target = &owner});
  co_await engine::WaitWhile([&tweens, count] { return tweens.IsActive(count); });
}
