#pragma once
// AudioDevice: the SDL audio device, opened in the one format PcmClip
// describes (the device converts, the kit never sees another format). SDL_mixer
// does not fall back when the driver or device is missing: opening then fails
// and the kit runs silent.

#include <string>

namespace engine {

class AudioDevice {
 public:
  /// Tries to open the device; see IsOpen and Error.
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool IsOpen() const { return open_; }
  /// Why the device did not open ("" when it did).
  const std::string& Error() const { return error_; }

 private:
  bool subsystem_ = false;
  bool open_ = false;
  std::string error_;
};

}  // namespace engine
