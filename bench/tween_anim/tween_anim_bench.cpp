// Budget: 1,000 live tweens and 100 animators updated in at most 100 microseconds per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

// Both keys carry the segment's own slope as their tangents, which makes the curve a straight
// line: from 5 to -5 over 1 second the slope is -10. The length is a divisor, so it must not be
// zero.
ClipCurve Line(std::string path, std::string property, float from, float to, float length) {
  const float slope = (to - from) / length;
  return {std::move(path), std::move(property),
          AnimationCurve({{0.0f, from, slope, slope}, {length, to, slope, slope}})};
}

std::shared_ptr<AnimationClip> Clip(float length, std::vector<ClipCurve> curves) {
  auto clip = std::make_shared<AnimationClip>();
  clip->length = length;
  clip->loop = true;
  clip->curves = std::move(curves);
  return clip;
}

/// A character-like controller: a base layer walking and idling on a bool, an upper layer at half weight.
std::shared_ptr<AnimatorController> CharacterController() {
  AnimatorTransition toWalk;
  toWalk.destination = "Walk";
  toWalk.conditions = {{"walking", AnimatorConditionMode::If}};
  toWalk.duration = 0.2f;
  // Starts as a copy of toWalk to keep its 0.2 second duration; the destination and the condition
  // are then replaced.
  AnimatorTransition toIdle = toWalk;
  toIdle.destination = "Idle";
  toIdle.conditions = {{"walking", AnimatorConditionMode::IfNot}};

  AnimatorState idle;
  idle.name = "Idle";
  idle.clip = Clip(2.0f, {Line("body", "localPosition.y", 0, 0.1f, 2), Line("body", "localEulerAngles.x", 0, 5, 2),
                          Line("arm", "localEulerAngles.z", 0, 10, 2)});
  idle.transitions = {toWalk};
  AnimatorState walk;
  walk.name = "Walk";
  // The empty path is the animator's own object. Idle has no curve for that scale, so a blend
  // between the two states also meets a property that only one of them drives.
  walk.clip = Clip(1.0f, {Line("body", "localPosition.y", 0, 0.3f, 1), Line("body", "localEulerAngles.x", 5, -5, 1),
                          Line("arm", "localEulerAngles.z", -30, 30, 1), Line("", "localScale.y", 1, 1.05f, 1)});
  walk.transitions = {toIdle};
  AnimatorState wave;
  wave.name = "Wave";
  // The upper layer turns the arm about x, while the base layer's curves turn it about z.
  wave.clip = Clip(1.5f, {Line("arm", "localEulerAngles.x", 0, 90, 1.5f), Line("arm", "localScale.x", 1, 1.2f, 1.5f)});

  AnimatorLayer base;
  base.name = "Base";
  base.states = {idle, walk};
  AnimatorLayer upper;
  upper.name = "Upper";
  upper.defaultWeight = 0.5f;
  upper.states = {wave};

  auto controller = std::make_shared<AnimatorController>();
  AnimatorParameter walking;
  walking.name = "walking";
  walking.type = AnimatorParameterType::Bool;
  controller->parameters = {walking};
  controller->layers = {base, upper};
  return controller;
}

// Holds the runtime with its tweens and animators for a whole benchmark run. The value tweens
// capture this object's address, so it must stay where it was built.
struct Workload {
  explicit Workload(int tweenCount, int animatorCount) {
    Tweens& tweens = Tweens::Of(runtime);
    // A mix like the game's: transform tweens, value tweens, and sequences of four.
    for (int i = 0; i < tweenCount; ++i) {
      SceneObject& object = runtime.CreateObject("tweened");
      // The remainder deals the kinds out evenly: 1,000 tweens make 250 of each.
      switch (i % 4) {
        case 0:
          tweens.LocalMove(object, {1, 2, 3}, 1.0f, {.ease = Ease::InOutSine, .loops = -1, .loopType = LoopType::Yoyo});
          break;
        case 1:
          tweens.Scale(object, {2, 2, 2}, 0.7f, {.ease = Ease::OutElastic, .loops = -1});
          break;
        case 2:
          // Adding to a member gives the callback a visible effect, which the benchmark reads once
          // the loop is over.
          tweens.Value(0.0f, 100.0f, 1.5f, [this](float v) { sink += v; },
                       {.loops = -1, .loopType = LoopType::Yoyo, .target = &object});
          break;
        case 3:
          tweens.Rotate(object, EulerDegrees({0, 180, 0}), 0.9f, {.ease = Ease::OutBack, .loops = -1});
          break;
      }
    }
    auto controller = CharacterController();
    for (int i = 0; i < animatorCount; ++i) {
      SceneObject& root = runtime.CreateObject("character");
      SceneObject& body = runtime.CreateChild(root, "body");
      runtime.CreateChild(body, "arm");
      // A second "arm", directly under the root. The clips' path "arm" starts at the animator's
      // object, so it names this one and not the arm below the body.
      runtime.CreateChild(root, "arm");
      Animator& animator = root.AddComponent<Animator>();
      // All the characters share one controller.
      animator.SetController(controller);
      animators.push_back(&animator);
    }
    // Two frames run before any timing, so first-frame work stays out of the figures.
    runtime.RunFrames(2, kFrame);
  }

  void Frame() {
    // A tenth of the characters change their mind every frame, so transitions keep running.
    for (std::size_t i = frame % 10; i < animators.size(); i += 10) {
      animators[i]->SetBool("walking", (frame / 10) % 2 == 0);
    }
    ++frame;
    runtime.Frame(kFrame);
  }

  Runtime runtime;
  std::vector<Animator*> animators;
  std::size_t frame = 0;
  float sink = 0.0f;
};

void TweensAndAnimators(benchmark::State& state) {
  Workload workload(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) workload.Frame();
  benchmark::DoNotOptimize(workload.sink);
  // Read after the loop, so the report shows how many tweens were still live at the end.
  state.counters["tweens"] = static_cast<double>(Tweens::Of(workload.runtime).ActiveCount());
}

// The full load comes first, then tweens alone and animators alone, so the cost can be split
// between the two.
BENCHMARK(TweensAndAnimators)
    ->ArgNames({"tweens", "animators"})
    ->Args({1000, 100})
    ->Args({1000, 0})
    ->Args({0, 100})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
