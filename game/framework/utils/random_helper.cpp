/*
 * Turns global generator draws into signs, flags and vectors, with the threshold rules split out
 * so they can be applied to a known draw.
 */
#include "game/framework/utils/random_helper.h"

#include "game/framework/utils/global_random.h"

namespace PelkoBase::RandomHelper {

int SignOfDraw(float draw) { return draw - 0.5f >= 0.0f ? 1 : -1; }

bool BoolOfDraw(float draw) { return draw > 0.5f; }

float Sign() { return static_cast<float>(SignAsInt()); }

int SignAsInt() { return SignOfDraw(GlobalRandom().Value()); }

float SignedRange(float min, float max) {
  // Drawn in its own statement because the operands of a single product could be evaluated in
  // either order.
  const float sign = Sign();
  return GlobalRandom().Range(min, max) * sign;
}

bool Bool() { return BoolOfDraw(GlobalRandom().Value()); }

engine::Vec3 Range(engine::Vec3 min, engine::Vec3 max) {
  engine::Random& random = GlobalRandom();
  const float x = random.Range(min.x, max.x);
  const float y = random.Range(min.y, max.y);
  const float z = random.Range(min.z, max.z);
  return {x, y, z};
}

}  // namespace PelkoBase::RandomHelper
