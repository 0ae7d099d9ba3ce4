#pragma once
// The state machine of one animator layer: the playing state, the transition
// in progress, pending Play requests, and what each step owes the state
// behaviours and the clip-event receivers. Internal to engine/anim.

#include <optional>
#include <vector>

#include "engine/anim/animator_parameters.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/compiled_controller.h"

namespace engine::detail {

enum class StateCallKind : std::uint8_t { Enter, Update, Exit };

struct StateCall {
  StateCallKind kind;
  int state;
  AnimatorStateInfo info;  // as the state stood when the call was due
};

/// A state being played: its time in seconds since it started at normalized 0.
struct PlayingState {
  int state = -1;
  double time = 0.0;
  double previousTime = 0.0;
  bool atStart = false;  // not advanced yet: events at its start time are still due
};

class LayerPlayback {
 public:
  /// Back to no state; the layer's default state enters at the next step.
  void Reset(const CompiledLayer& layer);
  /// Jumps to the state at the next step. Without a time, a request for the state already
  /// playing (outside a transition) changes nothing; otherwise the state starts at the time
  /// (0 when none is given).
  void RequestPlay(int state, std::optional<float> normalizedTime);

  /// Applies a pending Play, advances by seconds (already scaled by the animator's speed),
  /// ends or starts transitions (clearing the triggers a taken transition tested). Appends the
  /// behaviour calls due and the clip events played.
  void Step(double seconds, AnimatorParameters& parameters, std::vector<StateCall>& calls,
            std::vector<const AnimationEvent*>& events);

  const CompiledLayer& Layer() const { return *layer_; }
  const PlayingState& Current() const { return current_; }
  const PlayingState& Next() const { return next_; }
  bool InTransition() const { return inTransition_; }
  /// How far the transition has come, 0..1; the next state's share of the pose.
  float TransitionProgress() const;
  /// Empty info when the layer plays no such state.
  AnimatorStateInfo CurrentInfo() const { return InfoOf(current_); }
  AnimatorStateInfo NextInfo() const { return inTransition_ ? InfoOf(next_) : AnimatorStateInfo{}; }
  /// The clip time at which a playing state samples its curves.
  double SampleTime(const PlayingState& playing) const;

  float weight = 1.0f;

 private:
  struct PlayRequest {
    int state;
    std::optional<float> normalizedTime;
  };

  AnimatorStateInfo InfoOf(const PlayingState& playing) const;
  PlayingState Start(int state, float normalizedTime) const;
  void Advance(PlayingState& playing, double seconds, std::vector<const AnimationEvent*>& events) const;
  const CompiledTransition* FindTransition(const AnimatorParameters& parameters) const;
  bool Ready(const CompiledTransition& transition, const AnimatorParameters& parameters) const;
  void EndTransition(std::vector<StateCall>& calls);

  const CompiledLayer* layer_ = nullptr;
  PlayingState current_;
  PlayingState next_;
  bool inTransition_ = false;
  double transitionElapsed_ = 0.0;
  double transitionDuration_ = 0.0;
  std::optional<PlayRequest> request_;
};

}  // namespace engine::detail
