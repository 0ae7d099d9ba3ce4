/*
 * Float and sign draws that build on one another, each ending in one NextDouble step of the
 * caller's generator.
 */
#include "game/framework/utils/system_random_extensions.h"

namespace PelkoBase::SystemRandomExtensions {

float NextFloat(SeededRandom& r) { return static_cast<float>(r.NextDouble()); }

// Min 2, max 6 and a draw of 0.25 give 3.
float NextFloat(SeededRandom& r, float min, float max) { return (max - min) * NextFloat(r) + min; }

float NextSign(SeededRandom& r) { return static_cast<float>(NextSignAsInt(r)); }

int NextSignAsInt(SeededRandom& r) { return r.NextDouble() < 0.5 ? -1 : 1; }

}  // namespace PelkoBase::SystemRandomExtensions
