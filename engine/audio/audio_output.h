#pragma once
// AudioOutput: where the runtime's audio kit sends its sounds. Choose it
// before anything uses Audio::Of: the kit reads it once, when it is built.
//
//   AudioOutput::Of(runtime).silent = true;  // headless runs: the device is never opened

#include "engine/scene/runtime.h"

namespace engine {

struct AudioOutput final : public RuntimeService {
  explicit AudioOutput(Runtime&) {}
  static AudioOutput& Of(Runtime& runtime) { return runtime.Service<AudioOutput>(); }

  /// The kit opens no device and plays on silent channels (see Audio).
  bool silent = false;
};

}  // namespace engine
