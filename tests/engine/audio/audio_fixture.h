#pragma once
// A runtime with the audio kit on a chosen SDL audio driver, and a scratch
// folder for the clips a test writes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/runtime.h"
#include "tests/engine/audio/wav_file.h"
#include "tests/support/temp_dir.h"

namespace audio_test {

/// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_.empty()) {
      unsetenv(name_);
    } else {
      setenv(name_, old_.c_str(), 1);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::string old_;
};

class AudioFixture : public testing::Test {
 protected:
  ~AudioFixture() override { runtime_.reset(); }  // the kit lets go of the clips before the folder goes

  /// Builds the runtime and its audio kit on the given driver.
  engine::Audio& Start(const std::string& driver = "dummy") {
    runtime_.reset();
    driver_.reset();
    driver_ = std::make_unique<ScopedEnv>("SDL_AUDIODRIVER", driver);
    runtime_ = std::make_unique<engine::Runtime>();
    return engine::Audio::Of(*runtime_);
  }
  /// Builds the runtime and a silent audio kit, which opens no device.
  engine::Audio& StartSilent() {
    runtime_.reset();
    driver_.reset();
    runtime_ = std::make_unique<engine::Runtime>();
    engine::AudioOutput::Of(*runtime_).silent = true;
    return engine::Audio::Of(*runtime_);
  }
  /// Ends the runtime, which closes the device.
  void Shutdown() { runtime_.reset(); }

  engine::Runtime& Runtime() { return *runtime_; }
  engine::Audio& Kit() { return engine::Audio::Of(*runtime_); }
  std::filesystem::path Path(const std::string& name) const { return folder_ / name; }
  std::shared_ptr<engine::AudioClip> ToneClip(const std::string& name, const Tone& tone = {}) {
    return engine::AudioClip::FromFile(WriteTone(Path(name), tone));
  }

 private:
  test_support::TempDir folder_;
  std::unique_ptr<ScopedEnv> driver_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace audio_test
