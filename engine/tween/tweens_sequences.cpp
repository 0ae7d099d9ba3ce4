// Building sequences: SequenceBuilder and the Tweens operations behind it.

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace engine {

// With append set the 0.0 is not read: the tween starts at the sequence's duration as it stands
// now.
SequenceBuilder& SequenceBuilder::Append(TweenHandle tween) {
  tweens_.AddToSequence(sequence_, 0.0, true, tween);
  return *this;
}

SequenceBuilder& SequenceBuilder::Insert(float time, TweenHandle tween) {
  tweens_.AddToSequence(sequence_, time, false, tween);
  return *this;
}

SequenceBuilder& SequenceBuilder::AppendInterval(float seconds) {
  tweens_.AddIntervalToSequence(sequence_, seconds);
  return *this;
}

SequenceBuilder& SequenceBuilder::AppendCallback(std::function<void()> callback) {
  tweens_.AddCallbackToSequence(sequence_, 0.0, true, std::move(callback));
  return *this;
}

SequenceBuilder& SequenceBuilder::InsertCallback(float time, std::function<void()> callback) {
  tweens_.AddCallbackToSequence(sequence_, time, false, std::move(callback));
  return *this;
}

// Starts with no track and no length; each add through the builder stretches the duration.
SequenceBuilder Tweens::Sequence(TweenOptions options) {
  return SequenceBuilder(*this, Create(0.0f, std::move(options), nullptr, nullptr, true));
}

Tweens::Node* Tweens::BuildableSequence(TweenHandle sequence) {
  Node* node = Find(sequence);
  if (!node || node->state != detail::TweenState::Active || !node->isSequence) {
    Log::Error("Sequence not changed: it has ended or is not a sequence");
    return nullptr;
  }
  // A nested sequence's length is already counted in its owner's duration, so growing it now would
  // leave the owner too short.
  if (node->started || node->nested) {
    Log::Error("Sequence not changed: it has already played or sits in another sequence; fill it where it is made");
    return nullptr;
  }
  return node;
}

void Tweens::InsertItem(Node& sequence, detail::SequenceItem item) {
  // Keeps items sorted by time. upper_bound puts a new item after those with an equal time, so
  // with items at 0, 1 and 1 another at 1 goes last.
  auto at = std::upper_bound(sequence.items.begin(), sequence.items.end(), item.time,
                             [](double time, const detail::SequenceItem& other) { return time < other.time; });
  sequence.items.insert(at, std::move(item));
}

void Tweens::AddToSequence(TweenHandle sequence, double time, bool append, TweenHandle tween) {
  Node* owner = BuildableSequence(sequence);
  if (!owner) return;
  Node* child = Find(tween);
  if (!child || child->state != detail::TweenState::Active || child == owner) {
    Log::Error("Tween not added to the sequence: it has ended or is the sequence itself");
    return;
  }
  if (child->nested || child->started || child->position > 0.0) {
    Log::Error("Tween not added to the sequence: it has already played or sits in another sequence");
    return;
  }
  if (child->Endless()) {
    Log::Error("Tween not added to the sequence: an endless tween would never let the sequence end");
    return;
  }
  // Append starts at the longest end so far, not at the end of the last appended tween. A negative
  // or non-finite insert time becomes 0.
  const double at = append ? owner->duration : std::max(0.0, std::isfinite(time) ? time : 0.0);
  // From here the child is played by its owner, so it must leave the list of slots stepped on
  // their own.
  child->nested = true;
  compactNeeded_ = true;
  // In a 2 s sequence, a 1 s tween at 0.5 ends at 1.5 and changes nothing; at 1.5 it stretches the
  // sequence to 2.5.
  owner->SetDuration(std::max(owner->duration, at + child->TotalDuration()));
  // Handles count slots from one, items from zero.
  InsertItem(*owner, {.time = at, .child = tween.slot - 1, .callback = {}});
}

void Tweens::AddCallbackToSequence(TweenHandle sequence, double time, bool append, std::function<void()> callback) {
  Node* owner = BuildableSequence(sequence);
  // An empty callback is dropped without a log.
  if (!owner || !callback) return;
  const double at = append ? owner->duration : std::max(0.0, std::isfinite(time) ? time : 0.0);
  // A callback past the end stretches the sequence: one at 3 s makes a 2 s sequence last 3 s.
  owner->SetDuration(std::max(owner->duration, at));
  InsertItem(*owner, {.time = at, .child = detail::SequenceItem::kNoChild, .callback = std::move(callback)});
}

void Tweens::AddIntervalToSequence(TweenHandle sequence, double seconds) {
  Node* owner = BuildableSequence(sequence);
  if (!owner) return;
  // A gap is only added length, with no item: after 0.5 s on a 2 s sequence, the next Append
  // starts at 2.5.
  if (std::isfinite(seconds) && seconds > 0.0) owner->SetDuration(owner->duration + seconds);
}

}  // namespace engine
