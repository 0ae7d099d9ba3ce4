#pragma once
// ObstacleBase: a track object that stops the runner. The runner calls OnHit
// with two callbacks; the obstacle later calls givePrize (the money it gives
// or takes, with its id) and then done (the runner moves on). The callbacks
// stay safe to call after the runner is gone: they do nothing then. An
// obstacle may be given no handler at all: it skips the missing ones.

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class ObstacleBase : public engine::Component {
 public:
  using GivePrize = std::function<void(int value, const std::string& id)>;
  using Done = std::function<void()>;

  static void Describe(engine::TypeBuilder<ObstacleBase>& t) { t.Field<&ObstacleBase::value>("value"); }

  virtual void OnHit(GivePrize givePrize, Done done) = 0;

  /// The money change the obstacle hands out (a loss when negative).
  int value = -1;

 protected:
  ObstacleBase() = default;
};
