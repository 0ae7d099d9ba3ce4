#pragma once
// SequenceBuilder: fills a sequence made by Tweens::Sequence.

#include <functional>

#include "engine/tween/tween_handle.h"

namespace engine {

class Tweens;

/// Fills a sequence. Use it at once, in the call that made the sequence; keep the handle.
///
///   TweenHandle climb = tweens.Sequence({.ease = Ease::InOutSine})
///                           .Insert(0.0f, tweens.LocalMove(pile, {}, 0.25f))
///                           .InsertCallback(0.1f, [this] { PlayClimb(); })
///                           .Handle();
///
/// A tween joins a sequence only before it has played a step and when it
/// is not endless nor in another sequence; its own delay and loops keep their meaning
/// inside the sequence, its time mode does not. Refusals are logged as errors.
class SequenceBuilder {
 public:
  SequenceBuilder(Tweens& tweens, TweenHandle sequence) : tweens_(tweens), sequence_(sequence) {}

  /// Places the tween at the current end of the sequence.
  SequenceBuilder& Append(TweenHandle tween);
  /// Places the tween at `time` seconds; the sequence grows to cover it.
  SequenceBuilder& Insert(float time, TweenHandle tween);
  /// Adds an empty stretch at the end.
  SequenceBuilder& AppendInterval(float seconds);
  /// Calls `callback` when the sequence plays past its current end / past `time`. Callbacks run
  /// when the playhead moves forward over them (each loop; not while a yoyo loop plays back).
  SequenceBuilder& AppendCallback(std::function<void()> callback);
  SequenceBuilder& InsertCallback(float time, std::function<void()> callback);

  TweenHandle Handle() const { return sequence_; }

 private:
  Tweens& tweens_;
  TweenHandle sequence_;
};

}  // namespace engine
