/*
 * Picks the generator behind global draws; the fallback is a function-local static, so successive
 * calls continue one sequence.
 */
#include "game/framework/utils/global_random.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace PelkoBase {

engine::Random& GlobalRandom() {
  if (engine::Runtime* runtime = engine::Runtime::Current()) return runtime->GetRandom();
  engine::Log::Error("A random draw was asked for with no runtime; a stand-in generator answers");
  static engine::Random standIn;
  return standIn;
}

}  // namespace PelkoBase
