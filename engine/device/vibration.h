#pragma once
// Vibration: the device's plain vibration, one short buzz per call. This
// machine has no vibration motor, so the stand-in counts the buzzes; tests
// read the count.

#include "engine/scene/runtime.h"

namespace engine {

class Vibration final : public RuntimeService {
 public:
  explicit Vibration(Runtime&) {}
  static Vibration& Of(Runtime& runtime) { return runtime.Service<Vibration>(); }

  void Vibrate() { ++count_; }
  /// The buzzes so far in this runtime.
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

}  // namespace engine
