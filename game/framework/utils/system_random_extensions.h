#pragma once
// Float and sign draws on a seeded generator; each takes one NextDouble.

#include "game/framework/utils/seeded_random.h"

namespace PelkoBase::SystemRandomExtensions {

/// NextDouble() as a float.
float NextFloat(SeededRandom& r);
/// (max - min) * NextFloat(r) + min.
float NextFloat(SeededRandom& r, float min, float max);
/// -1 when NextDouble() < 0.5, else +1.
float NextSign(SeededRandom& r);
int NextSignAsInt(SeededRandom& r);

}  // namespace PelkoBase::SystemRandomExtensions
