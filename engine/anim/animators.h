#pragma once
// Animators: the runtime service that steps every enabled Animator of an active
// object at FrameStage::Animation, order 10 (after tweens), in the order they
// were enabled. An animator enabled during the stage steps from the next frame.

#include <cstddef>
#include <vector>

#include "engine/scene/runtime.h"

namespace engine {

class Animator;

class Animators final : public RuntimeService, public FrameSystem {
 public:
  explicit Animators(Runtime& runtime);
  ~Animators() override;
  Animators(const Animators&) = delete;
  Animators& operator=(const Animators&) = delete;

  static Animators& Of(Runtime& runtime) { return runtime.Service<Animators>(); }

  /// Called by Animator as it is enabled and disabled.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  /// Animators being stepped.
  std::size_t Count() const;

  void Step(FrameStage stage) override;

 private:
  Runtime& runtime_;
  std::vector<Animator*> animators_;  // removed ones leave nullptr until the end of the pass
  bool dirty_ = false;
};

}  // namespace engine
