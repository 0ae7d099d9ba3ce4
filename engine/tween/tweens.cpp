#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using detail::TweenNode;
using detail::TweenState;

double Sanitized(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }

/// Loops completed at local time x (the time since the delay ended, never negative).
std::int64_t CompletedLoops(const TweenNode& node, double x) {
  if (node.duration <= 0.0) return node.Endless() ? 0 : node.loops;
  const auto done = static_cast<std::int64_t>(x * node.perSecond);  // x >= 0: truncation is floor
  return node.Endless() ? done : std::min<std::int64_t>(done, node.loops);
}

/// Progress within the loop playing at local time x, given the loops completed by then; a
/// finished tween reads the end of its last loop.
float ProgressAt(const TweenNode& node, double x, std::int64_t completed, bool finished) {
  std::int64_t loop = completed;
  double fraction = 1.0;
  if (finished) {
    loop = node.loops - 1;
  } else if (node.duration > 0.0) {
    fraction = x * node.perSecond - static_cast<double>(loop);
  } else {
    loop = 0;
  }
  const bool backwards = node.loopType == LoopType::Yoyo && loop % 2 == 1;
  return static_cast<float>(backwards ? 1.0 - fraction : fraction);
}

}  // namespace

Tweens::Tweens(Runtime& runtime) : runtime_(runtime) { runtime.AddFrameSystem(FrameStage::Animation, *this, 0); }

Tweens::~Tweens() { runtime_.RemoveFrameSystem(*this); }

// ---- Pool -------------------------------------------------------------------

TweenHandle Tweens::Create(float duration, TweenOptions&& options, const Object* subject,
                           std::unique_ptr<detail::TweenTrack> track, bool sequence) {
  std::uint32_t slot = 0;
  if (freeSlots_.empty()) {
    slot = nodes_.Grow();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Node& node = nodes_[slot];
  node.state = TweenState::Active;
  node.isSequence = sequence;
  node.ease = options.ease.value_or(sequence ? Ease::Linear : kDefaultEase);
  node.loopType = options.loopType;
  node.time = options.time;
  node.loops = options.loops < 0 ? -1 : std::max(options.loops, 1);
  node.delay = Sanitized(options.delay);
  node.SetDuration(Sanitized(duration));
  node.createdFrame = runtime_.GetClock().FrameCount();
  if (subject) node.subject = Ref<const Object>(subject);
  if (const Object* target = options.target ? options.target : subject) node.target = Ref<const Object>(target);
  node.track = std::move(track);
  if (options.onUpdate || options.onLoopComplete || options.onComplete) {
    node.callbacks = std::make_unique<detail::TweenCallbacks>(detail::TweenCallbacks{
        std::move(options.onUpdate), std::move(options.onLoopComplete), std::move(options.onComplete)});
  }
  playing_.push_back(slot);
  return HandleOf(slot);
}

TweenHandle Tweens::HandleOf(std::uint32_t slot) const { return {slot + 1, nodes_[slot].generation}; }

Tweens::Node* Tweens::Find(TweenHandle tween) {
  if (!tween || tween.slot > nodes_.size()) return nullptr;
  Node& node = nodes_[tween.slot - 1];
  return node.generation == tween.generation && node.state != TweenState::Free ? &node : nullptr;
}

const Tweens::Node* Tweens::Find(TweenHandle tween) const { return const_cast<Tweens*>(this)->Find(tween); }

void Tweens::Release(std::uint32_t slot) {
  Node& node = nodes_[slot];
  for (const detail::SequenceItem& item : node.items) {
    if (item.child != detail::SequenceItem::kNoChild) Release(item.child);
  }
  const std::uint32_t generation = node.generation + 1;
  node = Node{};
  node.generation = generation;
  freeSlots_.push_back(slot);
}

void Tweens::Compact() {
  if (!compactNeeded_) return;
  compactNeeded_ = false;
  std::erase_if(playing_, [this](std::uint32_t slot) {
    Node& node = nodes_[slot];
    if (node.nested) return true;  // its sequence owns it now
    if (node.state == TweenState::Active) return false;
    Release(slot);
    return true;
  });
}

// ---- Control ----------------------------------------------------------------

bool Tweens::IsActive(TweenHandle tween) const {
  const Node* node = Find(tween);
  if (!node || node->state != TweenState::Active) return false;
  const bool subjectGone = node->subject.LifeBlockOf() && !node->subject;
  const bool targetGone = node->target.LifeBlockOf() && !node->target;
  return !subjectGone && !targetGone;
}

void Tweens::Finish(Node& node) {
  node.state = TweenState::Finished;
  compactNeeded_ = true;
  for (const detail::SequenceItem& item : node.items) {
    if (item.child != detail::SequenceItem::kNoChild) Finish(nodes_[item.child]);
  }
}

void Tweens::Kill(TweenHandle tween, bool complete) {
  Node* node = Find(tween);
  if (!node || node->state != TweenState::Active) return;
  if (complete && !node->Endless() && Alive(*node)) Goto(*node, node->TotalDuration());
  if (node->state == TweenState::Active) Finish(*node);
}

int Tweens::KillTarget(const Object& target, bool complete) {
  int killed = 0;
  const std::uint32_t count = nodes_.size();  // completion callbacks may add tweens; those are not this target's
  for (std::uint32_t slot = 0; slot < count; ++slot) {
    Node& node = nodes_[slot];
    if (node.state != TweenState::Active || node.target.Get() != &target) continue;
    Kill(HandleOf(slot), complete);
    ++killed;
  }
  return killed;
}

std::size_t Tweens::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(playing_.begin(), playing_.end(), [this](std::uint32_t slot) {
    const Node& node = nodes_[slot];
    return !node.nested && node.state == TweenState::Active;
  }));
}

// ---- Stepping -----------------------------------------------------------------

void Tweens::Step(FrameStage stage) {
  if (stage != FrameStage::Animation) return;
  const Clock& clock = runtime_.GetClock();
  const std::int64_t frame = clock.FrameCount();
  const std::size_t count = playing_.size();  // tweens made during the pass play from the next one
  for (std::size_t i = 0; i < count; ++i) {
    Node& node = nodes_[playing_[i]];
    if (node.nested || node.state != TweenState::Active || !Alive(node)) continue;
    double delta = node.time == TweenTime::Real ? clock.RealDeltaTime() : clock.DeltaTime();
    if (node.createdFrame == frame) delta = 0.0;  // made this frame: its time starts now
    if (delta == 0.0 && node.started) continue;   // nothing moved (time scale 0)
    Goto(node, node.position + delta);
    if (node.state == TweenState::Active && node.atEnd) Finish(node);
  }
  Compact();
}

bool Tweens::Alive(Node& node) {
  if (node.state != TweenState::Active) return false;
  if (!node.subject.LifeBlockOf() && !node.target.LifeBlockOf()) return true;
  const bool subjectGone = node.subject.LifeBlockOf() && !node.subject;
  const bool targetGone = node.target.LifeBlockOf() && !node.target;
  if (subjectGone || targetGone) Finish(node);
  return node.state == TweenState::Active;
}

// Each callback may end this node (or its sequence), so each is preceded by a
// liveness check; without callbacks a step checks liveness once, in Step.
void Tweens::Goto(Node& node, double position) {
  const double previous = node.position;
  const bool wasStarted = node.started;
  node.position = position;
  if (!node.started) {
    if (position < node.delay) return;
    node.started = true;
    if (node.track) node.track->Begin();
  }
  const double local = std::max(0.0, position - node.delay);
  const std::int64_t loopsBefore = wasStarted ? CompletedLoops(node, std::max(0.0, previous - node.delay)) : 0;
  const std::int64_t loopsAfter = CompletedLoops(node, local);
  const bool finished = !node.Endless() && local >= node.duration * node.loops;

  // A sequence plays every loop it crosses to its end, so the tweens and callbacks in it all run.
  if (node.isSequence) {
    for (std::int64_t loop = loopsBefore + 1; loop <= loopsAfter; ++loop) {
      const bool yoyoBack = node.loopType == LoopType::Yoyo && (loop - 1) % 2 == 1;
      RenderSequence(node, yoyoBack ? 0.0 : node.duration);
      if (!Alive(node)) return;
      if (loop == node.loops) break;
      if (node.loopType == LoopType::Restart) Rewind(node);
    }
  }

  if ((!wasStarted || node.isSequence) && !Alive(node)) return;  // Begin or sequence callbacks may have ended it
  Render(node, ProgressAt(node, local, loopsAfter, finished));
  // The callbacks stay where they are while they run: only a slot's release frees them.
  const detail::TweenCallbacks* callbacks = node.callbacks.get();
  if (callbacks && callbacks->onUpdate) {
    if (!Alive(node)) return;
    callbacks->onUpdate();
  }
  if (callbacks && callbacks->onLoopComplete) {
    for (std::int64_t loop = loopsBefore; loop < loopsAfter; ++loop) {
      if (!Alive(node)) return;
      callbacks->onLoopComplete();
    }
  }
  if (!finished) {
    node.atEnd = false;
  } else if (!node.atEnd && node.state == TweenState::Active) {
    node.atEnd = true;
    if (callbacks && callbacks->onComplete && Alive(node)) callbacks->onComplete();
  }
}

void Tweens::Render(Node& node, float progress) {
  const float eased = Eased(node.ease, progress);
  if (node.isSequence) {
    RenderSequence(node, static_cast<double>(eased) * node.duration);
  } else if (node.track) {
    node.track->Apply(eased);
  }
}

// Items play in time order when the playhead moves forward and in reverse order
// when it moves back, so that a later tween of the same value wins going forward
// and the earlier one going back.
void Tweens::RenderSequence(Node& sequence, double time) {
  const double previous = sequence.sequenceTime;
  sequence.sequenceTime = time;
  const bool forward = time >= previous;
  const std::size_t count = sequence.items.size();  // a sequence that has played cannot change
  for (std::size_t i = 0; i < count; ++i) {
    const detail::SequenceItem& item = sequence.items[forward ? i : count - 1 - i];
    if (item.child == detail::SequenceItem::kNoChild) {
      if (forward && previous < item.time && item.time <= time) {
        item.callback();
        if (!Alive(sequence)) return;
      }
      continue;
    }
    Node& child = nodes_[item.child];
    if (!Alive(child)) continue;
    const double end = item.time + child.TotalDuration();
    const bool reached = forward ? time >= item.time && !(previous >= end && child.atEnd)
                                 : child.started && previous >= item.time && time <= end;
    if (!reached) continue;
    Goto(child, std::clamp(time - item.time, 0.0, end - item.time));
    if (!Alive(sequence)) return;
  }
}

void Tweens::Rewind(Node& sequence) {
  RenderSequence(sequence, 0.0);
  sequence.sequenceTime = -1.0;  // callbacks at 0 run again in the next loop
}

}  // namespace engine
