/*
 * Runs the state machine of one layer and reports what happened as lists of calls and events
 * instead of making the calls itself. Reset must come first, and the layer it is given must
 * outlive the playback, which keeps only a pointer. Step works in a fixed order: enter a requested
 * or default state, advance what is playing, end a finished transition, look for a new one, then
 * report updates. Times are kept in seconds and divided by the state's length where a normalized
 * time is needed.
 */
#include "engine/anim/layer_playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::detail {
namespace {

/// Whether normalized time moving from `from` to `to` passed the exit time: once per loop
/// for exit times below 1, once in all for the others.
bool PassedExitTime(double from, double to, double exitTime) {
  if (to < from) return false;
  if (exitTime >= 1.0) return from < exitTime && exitTime <= to;
  // Finds the latest loop whose exit point is not after `to` and asks whether that point lies
  // after `from`. With an exit time of 0.75, moving from 1.7 to 1.8 gives loop 1, and 1.75 > 1.7,
  // so it passed; from 1.8 to 1.9 the same point is already behind.
  const double loop = std::floor(to - exitTime);
  return loop >= 0.0 && exitTime + loop > from;
}

}  // namespace

void LayerPlayback::Reset(const CompiledLayer& layer) {
  layer_ = &layer;
  current_ = {};
  next_ = {};
  inTransition_ = false;
  transitionElapsed_ = 0.0;
  transitionDuration_ = 0.0;
  request_.reset();
  weight = layer.defaultWeight;
}

void LayerPlayback::RequestPlay(int state, std::optional<float> normalizedTime) {
  if (!normalizedTime && state == current_.state && !inTransition_) {
    request_.reset();  // the latest request wins: stay where we are
    return;
  }
  request_ = PlayRequest{state, normalizedTime};
}

float LayerPlayback::TransitionProgress() const {
  if (!inTransition_) return 0.0f;
  if (transitionDuration_ <= 0.0) return 1.0f;
  return static_cast<float>(std::clamp(transitionElapsed_ / transitionDuration_, 0.0, 1.0));
}

AnimatorStateInfo LayerPlayback::InfoOf(const PlayingState& playing) const {
  if (playing.state < 0) return {};
  const CompiledState& s = layer_->states[playing.state];
  return {.fullPathHash = s.fullPathHash,
          .shortNameHash = s.shortNameHash,
          .normalizedTime = static_cast<float>(playing.time / s.length),
          .length = s.length,
          .speed = s.speed,
          .loop = s.loop};
}

PlayingState LayerPlayback::Start(int state, float normalizedTime) const {
  const double time = static_cast<double>(normalizedTime) * layer_->states[state].length;
  return {.state = state, .time = time, .previousTime = time, .atStart = true};
}

double LayerPlayback::SampleTime(const PlayingState& playing) const {
  const CompiledState& s = layer_->states[playing.state];
  if (!s.loop) return std::clamp(playing.time, 0.0, static_cast<double>(s.length));
  const double loops = playing.time / s.length;
  // The cast truncates towards zero, so -0.25 loops gives 0 and is then corrected to -1; with a
  // length of 2, a time of -0.5 samples at 1.5.
  double whole = static_cast<double>(static_cast<std::int64_t>(loops));
  if (whole > loops) whole -= 1.0;  // floor, for the negative times of states played backwards
  return playing.time - s.length * whole;
}

void LayerPlayback::Advance(PlayingState& playing, double seconds, std::vector<const AnimationEvent*>& events) const {
  const CompiledState& s = layer_->states[playing.state];
  const double from = playing.time;
  const double to = from + seconds * s.speed;
  const bool includeFrom = playing.atStart;
  playing.previousTime = from;
  playing.time = to;
  playing.atStart = false;
  if (!s.clip || s.clip->events.empty() || to < from) return;

  std::vector<std::pair<double, const AnimationEvent*>> due;
  const double length = s.length;
  for (const AnimationEvent& e : s.clip->events) {
    const double at = e.time;
    // The span is open at its start and closed at its end, so an event on the boundary of two
    // steps plays once, in the earlier one.
    const auto hit = [&](double t) { return t > from || (includeFrom && t == from); };
    if (!s.loop) {
      if (hit(at) && at <= to) due.emplace_back(at, &e);
      continue;
    }
    // Starts at the last loop whose occurrence is not after `from`, or at 0. With a length of 1,
    // an event at 0.2 and a step from 0.9 to 2.3, it begins with loop 0, skips 0.2 and collects
    // 1.2 and 2.2.
    for (double loop = std::max(0.0, std::floor((from - at) / length)); at + loop * length <= to; loop += 1.0) {
      if (hit(at + loop * length)) due.emplace_back(at + loop * length, &e);
    }
  }
  // Events were gathered one clip event at a time over all its loops, so they need sorting by
  // time; the stable sort keeps clip order for equal times.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [time, event] : due) events.push_back(event);
}

bool LayerPlayback::Ready(const CompiledTransition& t, const AnimatorParameters& parameters) const {
  if (t.hasExitTime) {
    // The exit test looks at the span of the last Advance, so the state must be advanced before
    // transitions are searched.
    const double length = layer_->states[current_.state].length;
    if (!PassedExitTime(current_.previousTime / length, current_.time / length, t.exitTime)) return false;
  }
  return parameters.HoldAll(t.conditions);
}

const CompiledTransition* LayerPlayback::FindTransition(const AnimatorParameters& parameters) const {
  for (const CompiledTransition& t : layer_->anyState) {
    if (t.destination == current_.state && !t.canTransitionToSelf) continue;
    if (Ready(t, parameters)) return &t;
  }
  for (const CompiledTransition& t : layer_->states[current_.state].transitions) {
    if (Ready(t, parameters)) return &t;
  }
  return nullptr;
}

void LayerPlayback::EndTransition(std::vector<StateCall>& calls) {
  calls.push_back({StateCallKind::Exit, current_.state, InfoOf(current_)});
  current_ = next_;
  next_ = {};
  inTransition_ = false;
}

void LayerPlayback::Step(double seconds, AnimatorParameters& parameters, std::vector<StateCall>& calls,
                         std::vector<const AnimationEvent*>& events) {
  if (!layer_ || layer_->states.empty()) return;
  bool currentEntered = false;
  bool nextEntered = false;

  if (request_) {
    if (current_.state >= 0) calls.push_back({StateCallKind::Exit, current_.state, InfoOf(current_)});
    // An interrupted transition owes an Exit to both states, because the next one was already
    // entered.
    if (inTransition_) calls.push_back({StateCallKind::Exit, next_.state, InfoOf(next_)});
    inTransition_ = false;
    next_ = {};
    current_ = Start(request_->state, request_->normalizedTime.value_or(0.0f));
    request_.reset();
    calls.push_back({StateCallKind::Enter, current_.state, InfoOf(current_)});
    currentEntered = true;
  } else if (current_.state < 0) {
    current_ = Start(layer_->defaultState, 0.0f);
    calls.push_back({StateCallKind::Enter, current_.state, InfoOf(current_)});
    currentEntered = true;
  }

  Advance(current_, seconds, events);
  if (inTransition_) {
    Advance(next_, seconds, events);
    transitionElapsed_ += seconds;
    if (transitionElapsed_ >= transitionDuration_) EndTransition(calls);
  }

  // No transition is looked for while one is running, so within Step only a Play request cuts it
  // short. One that ended just above lets a follow-up start in the same step.
  if (!inTransition_) {
    if (const CompiledTransition* t = FindTransition(parameters)) {
      for (int trigger : t->triggers) parameters.SetBool(trigger, false);
      next_ = Start(t->destination, t->offset);
      inTransition_ = true;
      transitionElapsed_ = 0.0;
      transitionDuration_ = t->fixedDuration ? t->duration : t->duration * layer_->states[current_.state].length;
      calls.push_back({StateCallKind::Enter, next_.state, InfoOf(next_)});
      nextEntered = true;
      // An instant transition finishes here: the new state becomes current and gets Enter but no
      // Update in this step, like other states entered now.
      if (transitionDuration_ <= 0.0) {
        EndTransition(calls);
        currentEntered = true;
        nextEntered = false;
      }
    }
  }

  if (!currentEntered) calls.push_back({StateCallKind::Update, current_.state, InfoOf(current_)});
  if (inTransition_ && !nextEntered) calls.push_back({StateCallKind::Update, next_.state, InfoOf(next_)});
}

}  // namespace engine::detail
