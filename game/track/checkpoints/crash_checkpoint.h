#pragma once
// CrashCheckpoint: a trigger that starts the runner's crash slide.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class CrashCheckpoint final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CrashCheckpoint>& t);

  /// The runner ran into it: trigger "crash" on the animator of the same object, when there is one.
  void Triggered();
};
