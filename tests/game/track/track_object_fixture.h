#pragma once
// A fresh runtime with a silent audio kit for track-object tests: sounds that
// the kit can play (and a test can ask about), animators whose triggers stay
// set to be read, and frames on a fixed step.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/presentation/audio_sfx.h"
#include "tests/game/recording_haptics.h"
#include "tests/support/shipped_content.h"

namespace track_test {

class TrackObjectFixture : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 64.0;  // exact in binary: waits end on the frame they should

  TrackObjectFixture() { engine::AudioOutput::Of(runtime).silent = true; }

  /// A sound named `name` that the kit plays: a quarter second of tone.
  std::shared_ptr<AudioSfx> Sound(const std::string& name) {
    auto sound = std::make_shared<AudioSfx>();
    sound->SetResourcePath("Sounds/" + name);
    sound->clips = {{.clip = engine::AudioClip::FromFile(ToneFile().string())}};
    engine::Audio::Of(runtime).NewCategory("sfx").AddItem(sound->ToAudioItem());
    return sound;
  }
  bool Playing(const std::shared_ptr<AudioSfx>& sound) {
    return engine::Audio::Of(runtime).IsItemPlaying(sound->Name());
  }

  /// An animator on `object` whose controller has these triggers and one state
  /// that tests none, so a trigger set stays set and GetBool reads it.
  static engine::Animator& TriggerAnimator(engine::SceneObject& object, std::initializer_list<const char*> triggers) {
    auto controller = StatesController({"Idle"});
    for (const char* trigger : triggers) {
      controller->parameters.push_back({.name = trigger, .type = engine::AnimatorParameterType::Trigger});
    }
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.SetController(controller);
    return animator;
  }

  /// A one-layer controller with these states and no transitions; the first is the default.
  static std::shared_ptr<engine::AnimatorController> StatesController(std::initializer_list<const char*> states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer& layer = controller->layers.emplace_back();
    layer.name = "Base";
    for (const char* name : states) layer.states.emplace_back().name = name;
    return controller;
  }

  /// Runs frames covering `seconds` of game time.
  void Run(double seconds) { runtime.RunFrames(static_cast<int>(std::lround(seconds / FRAME)), FRAME); }

  engine::Runtime runtime;
  game_test::RecordingHaptics haptics{runtime};

 private:
  static std::filesystem::path ToneFile() {
    return test_support::SourceFolder() / "tests" / "engine" / "audio" / "data" / "tone_440hz_250ms.ogg";
  }
};

}  // namespace track_test
