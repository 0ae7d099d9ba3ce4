/*
 * Builds small animator controllers from nested calls and runs them in a runtime of their own, so
 * a test can compare the calls and values of each frame with exact expectations. States, layers
 * and parameters go into Controller, Probe hangs a CallProbe on each state, and Animate puts the
 * result on the fixture's object. Probe comes first, since the animator works on its own copies of
 * the behaviours. Frames steps the runtime and TakeLog hands over what the probes wrote meanwhile.
 */
#pragma once
// Controllers built in code, an animated object with a child, and a behaviour
// that writes every call it gets to a shared log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animators.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine::anim_test {

using CallLog = std::vector<std::string>;

/// Logs "<tag> enter|update|exit" (plain forms; it checks the handle forms follow).
class CallProbe final : public StateMachineBehaviour {
 public:
  // An animator copies a behaviour through its described fields, so a copy keeps its tag and, as
  // only the pointer is copied, writes to the same log.
  static void Describe(TypeBuilder<CallProbe>& t) {
    t.Field<&CallProbe::tag>("tag");
    t.Field<&CallProbe::log>("log");
  }
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { Write("enter"); }
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int, const ControllerPlayable&) override { Paired("enter"); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { Write("update"); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int, const ControllerPlayable&) override { Paired("update"); }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { Write("exit"); }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int, const ControllerPlayable&) override { Paired("exit"); }

  std::string tag;
  std::shared_ptr<CallLog> log;

 private:
  void Write(const char* call) {
    // Remembered even without a log, so that Paired can still check the order.
    pending = call;
    if (log) log->push_back(tag + " " + call);
  }
  void Paired(const char* call) {
    // Checks and logs nothing, so a pair of calls leaves one line. Clearing afterwards makes a
    // second playable form without a new plain one fail.
    EXPECT_EQ(pending, call) << "the form with the playable follows the plain one";
    pending.clear();
  }
  std::string pending;
};

/// A straight line through the keys (tangents set to each segment's slope).
inline ClipCurve Linear(std::string path, std::string property, std::vector<std::pair<float, float>> points) {
  std::vector<Keyframe> keys;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Keyframe k{points[i].first, points[i].second, 0.0f, 0.0f};
    // Points (0, 0) and (1, 2) give a slope of 2 on both sides of their segment; the outer
    // tangents stay 0. Neighbouring points need different times, as the slope divides by their
    // difference.
    if (i > 0) {
      k.inTangent = (points[i].second - points[i - 1].second) / (points[i].first - points[i - 1].first);
    }
    if (i + 1 < points.size()) {
      k.outTangent = (points[i + 1].second - points[i].second) / (points[i + 1].first - points[i].first);
    }
    keys.push_back(k);
  }
  return {std::move(path), std::move(property), AnimationCurve(std::move(keys))};
}

inline std::shared_ptr<AnimationClip> Clip(float length, bool loop, std::vector<ClipCurve> curves = {},
                                           std::vector<AnimationEvent> events = {}) {
  auto clip = std::make_shared<AnimationClip>();
  clip->length = length;
  clip->loop = loop;
  clip->curves = std::move(curves);
  clip->events = std::move(events);
  return clip;
}

inline AnimatorState State(std::string name, std::shared_ptr<AnimationClip> clip = nullptr,
                           std::vector<AnimatorTransition> transitions = {}) {
  AnimatorState s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.transitions = std::move(transitions);
  return s;
}

inline AnimatorTransition On(std::string destination, std::vector<AnimatorCondition> conditions,
                             float duration = 0.0f) {
  AnimatorTransition t;
  t.destination = std::move(destination);
  t.conditions = std::move(conditions);
  // In seconds; 0 makes the transition instant.
  t.duration = duration;
  return t;
}

inline AnimatorParameter Parameter(std::string name, AnimatorParameterType type) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = type;
  return p;
}

inline std::shared_ptr<AnimatorController> Controller(std::vector<AnimatorParameter> parameters,
                                                      std::vector<AnimatorLayer> layers) {
  auto c = std::make_shared<AnimatorController>();
  c->SetName("test");
  c->parameters = std::move(parameters);
  c->layers = std::move(layers);
  return c;
}

inline AnimatorLayer Layer(std::string name, std::vector<AnimatorState> states, float weight = 1.0f) {
  AnimatorLayer l;
  l.name = std::move(name);
  l.states = std::move(states);
  l.defaultWeight = weight;
  return l;
}

/// Puts a CallProbe tagged with the state's name on every state of the controller.
inline void Probe(AnimatorController& controller, const std::shared_ptr<CallLog>& log) {
  for (AnimatorLayer& layer : controller.layers) {
    for (AnimatorState& state : layer.states) {
      // One probe for each state, as the tag differs; all share the log, so calls from several
      // states and layers land in one sequence.
      auto probe = std::make_shared<CallProbe>();
      probe->tag = state.name;
      probe->log = log;
      state.behaviours.push_back(probe);
    }
  }
}

class AnimFixture : public ::testing::Test {
 protected:
  AnimFixture() {
    // Without registration the animator would leave the probes out of its copies and log an error.
    Registry().Add<CallProbe>();
    runtime.GetClock().SetMaximumDeltaTime(1.0f);
  }

  Animator& Animate(std::shared_ptr<AnimatorController> controller) {
    Animator& a = object.AddComponent<Animator>();
    a.SetController(std::move(controller));
    return a;
  }
  void Frames(int count, double delta = 0.25) { runtime.RunFrames(count, delta); }
  /// The log of the last frame, then cleared.
  CallLog TakeLog() { return std::exchange(*log, {}); }

  // Declared before object and child, whose initialisers create them in it; members are
  // initialised in this order.
  Runtime runtime;
  SceneObject& object = runtime.CreateObject("animated");
  SceneObject& child = runtime.CreateChild(object, "child");
  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
};

}  // namespace engine::anim_test
