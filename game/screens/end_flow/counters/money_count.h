#pragma once
// CountMoney: the counters' count, a linear tween of a whole amount of money
// on scaled time, as a step routine of the counter that runs it.

#include <cstdint>
#include <functional>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

/// Calls show with each value from `from` to exactly `to` over duration seconds of
/// scaled time; ends when the count does. The tween belongs to the owner: killing
/// the owner's tweens (engine::Tweens::KillTarget) stops the count.
engine::Routine CountMoney(engine::Component& owner, std::int64_t from, std::int64_t to, float duration,
                           std::function<void(std::int64_t)> show);
