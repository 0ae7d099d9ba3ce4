#pragma once
// MoneyEffect: a money effect spawned into the world (a bill's burst, the
// pile's loss puff). `lifetime` seconds of game time after it was switched on
// it switches itself off when a pool keeps it for reuse, and is destroyed
// otherwise, so spawned effects never pile up.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class MoneyEffect final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MoneyEffect>& t) {
    t.Field<&MoneyEffect::lifetime>("lifetime").Range(0, 60);
  }

  float lifetime = 1.0f;

  /// A pooled effect is switched off at the end of its life instead of destroyed.
  void SetPooled(bool value) { pooled = value; }

  void OnEnable() override { age = 0.0f; }
  void Update() override;

 private:
  float age = 0.0f;
  bool pooled = false;
};
