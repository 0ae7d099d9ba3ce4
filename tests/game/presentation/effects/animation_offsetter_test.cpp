// AnimationOffsetter: copies of one animated template start their state at
// different points, drawn from the presentation's own generator.

#include "game/presentation/effects/animation_offsetter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/random.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/presentation/effects/presentation_random.h"

namespace {

constexpr float CLIP_SECONDS = 2.0f;

std::shared_ptr<engine::AnimatorController> SpinController() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->length = CLIP_SECONDS;
  clip->loop = true;
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer layer;
  layer.name = "Base";
  layer.defaultState = "Idle";
  for (const char* name : {"Idle", "Spin"}) {
    engine::AnimatorState state;
    state.name = name;
    state.clip = clip;
    layer.states.push_back(state);
  }
  controller->layers.push_back(layer);
  return controller;
}

float Fraction(float t) { return t - std::floor(t); }

// The distance between two points of the unit circle of normalised time.
float Apart(float a, float b) {
  const float d = std::fabs(Fraction(a) - Fraction(b));
  return std::min(d, 1.0f - d);
}

class AnimationOffsetterTest : public ::testing::Test {
 protected:
  // Copies of a prop that start spinning (not their default state), each with its offsetter;
  // their normalised times once the first frame's replay has been applied (at the animators'
  // next step).
  std::vector<float> ReplayedTimes(std::uint64_t seed, int copies) {
    engine::Runtime runtime;
    PresentationRandom::Of(runtime).Generator().Seed(seed);
    const auto controller = SpinController();
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < copies; ++i) {
      engine::SceneObject& prop = runtime.CreateObject("Prop");
      engine::Animator& animator = prop.AddComponent<engine::Animator>();
      animator.SetController(controller);
      animator.Play("Spin");
      prop.AddComponent<AnimationOffsetter>();
      animators.push_back(&animator);
    }
    runtime.RunFrames(2);
    frameSeconds = static_cast<float>(runtime.GetClock().DeltaTime());
    std::vector<float> times;
    for (const engine::Animator* animator : animators) {
      const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
      EXPECT_TRUE(state.IsName("Spin"));  // the state it was in, not the default one
      times.push_back(state.normalizedTime);
    }
    return times;
  }

  float frameSeconds = 0.0f;
};

TEST_F(AnimationOffsetterTest, EachCopyStartsAtThePresentationGeneratorsNextDraw) {
  constexpr std::uint64_t SEED = 77;
  const std::vector<float> times = ReplayedTimes(SEED, 4);
  engine::Random expected(SEED);
  for (std::size_t i = 0; i < times.size(); ++i) {
    SCOPED_TRACE(i);
    // One frame played on from the drawn point.
    EXPECT_LE(Apart(times[i], expected.Value()), frameSeconds / CLIP_SECONDS + 1e-4f);
  }
}

TEST_F(AnimationOffsetterTest, CopiesAreOutOfStepAndASeedReplaysThem) {
  const std::vector<float> first = ReplayedTimes(5, 6);
  const std::vector<float> again = ReplayedTimes(5, 6);
  const std::vector<float> other = ReplayedTimes(6, 6);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_FLOAT_EQ(first[i], again[i]);
    for (std::size_t j = i + 1; j < first.size(); ++j) EXPECT_GT(Apart(first[i], first[j]), 1e-3f) << i << ", " << j;
  }
  EXPECT_NE(first, other);
}

TEST_F(AnimationOffsetterTest, GameplaysGeneratorGivesTheSameDrawsWithOrWithoutOffsets) {
  // A look must not change a run: the global generator is not drawn from.
  constexpr std::uint64_t SEED = 9;
  engine::Runtime runtime;
  runtime.GetRandom().Seed(SEED);
  engine::SceneObject& prop = runtime.CreateObject("Prop");
  prop.AddComponent<engine::Animator>().SetController(SpinController());
  prop.AddComponent<AnimationOffsetter>();
  runtime.RunFrames(2);
  engine::Random untouched(SEED);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(runtime.GetRandom().NextBits(), untouched.NextBits());
}

TEST_F(AnimationOffsetterTest, AnObjectWithoutAnAnimatorIsLeftAlone) {
  engine::Runtime runtime;
  runtime.CreateObject("Still").AddComponent<AnimationOffsetter>();
  runtime.RunFrames(2);
  SUCCEED();
}

}  // namespace
