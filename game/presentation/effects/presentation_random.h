#pragma once
// PresentationRandom: the runtime's generator for looks that change nothing
// in play (animation offsets). It is apart from the global generator so that a
// visual effect never takes a draw that gameplay would have had: the same seed
// plays the same run with or without the effect.

#include "engine/core/random.h"
#include "engine/scene/runtime.h"

class PresentationRandom final : public engine::RuntimeService {
 public:
  explicit PresentationRandom(engine::Runtime& /*runtime*/) {}
  static PresentationRandom& Of(engine::Runtime& runtime) { return runtime.Service<PresentationRandom>(); }

  engine::Random& Generator() { return random_; }

 private:
  engine::Random random_;
};
