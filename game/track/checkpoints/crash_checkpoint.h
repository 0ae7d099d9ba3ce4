#pragma once
// CrashCheckpoint: a trigger that starts the runner's crash slide.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/presentation/audio_sfx.h"

class CrashCheckpoint final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CrashCheckpoint>& t);

  /// The runner ran into it: its sound, trigger "crash" on the animator of the
  /// same object (when there is one), a MEDIUM haptic.
  void Triggered();

  std::shared_ptr<AudioSfx> triggerSfx;
};
