#pragma once
// Tweens: the runtime service that plays tweens, sequences and delayed calls.
// It steps at FrameStage::Animation, order 0 (before animators).
//
//   auto& tweens = engine::Tweens::Of(runtime);
//   tweens.LocalMoveAxis(content, engine::Axis::Y, 0.0f, 0.2f, {.ease = engine::Ease::OutCubic});
//   tweens.Value(0.0f, 1.0f, 2.0f, [this](float t) { DrawGraph(t); }, {.target = this});
//
// Timing. A tween made before the Animation stage of a frame is set to its
// start in that frame and advances from the next one: its time counts from the
// frame it was made in, like a routine's wait. One made during the stage (in a
// tween callback) or after it advances from the next frame. Time that overshoots
// the end of a loop carries into the next loop (and, in a sequence, into the
// next tween); a step may cross several loops.
// Easing is a pure map of progress (engine/tween/ease.h).
//
// Lifetime. A tween holds its target and the object it animates by handle: it
// dies without callbacks as soon as either is destroyed. Killed, completed and
// dead tweens leave their slots at the end of the stage; their handles read as
// ended at once.
//
// Callbacks may make, kill and complete tweens, and destroy objects.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/runtime.h"
#include "engine/tween/fadable.h"
#include "engine/tween/sequence_builder.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_options.h"
#include "engine/tween/tween_track.h"

namespace engine {

class SceneObject;

enum class Axis : std::uint8_t { X, Y, Z };

class Tweens final : public RuntimeService, public FrameSystem {
 public:
  explicit Tweens(Runtime& runtime);
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  static Tweens& Of(Runtime& runtime) { return runtime.Service<Tweens>(); }

  // ---- Values (float, int, int64, Vec2, Vec3, Vec4/Color, Quat) -------------
  /// From `from` to `to`, writing each step's value through setter.
  template <class V>
  TweenHandle Value(V from, V to, float duration, std::type_identity_t<std::function<void(V)>> setter,
                    TweenOptions options = {});
  /// From what getter reads when the tween begins (after its delay) to `to`.
  template <class V>
  TweenHandle To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
                 V to, float duration, TweenOptions options = {});

  // ---- Transforms: from the pose when the tween begins ---------------------------
  TweenHandle Move(SceneObject& object, Vec3 to, float duration, TweenOptions options = {});
  TweenHandle MoveAxis(SceneObject& object, Axis axis, float to, float duration, TweenOptions options = {});
  TweenHandle LocalMove(SceneObject& object, Vec3 to, float duration, TweenOptions options = {});
  TweenHandle LocalMoveAxis(SceneObject& object, Axis axis, float to, float duration, TweenOptions options = {});
  /// World rotation, the short way round.
  TweenHandle Rotate(SceneObject& object, Quat to, float duration, TweenOptions options = {});
  TweenHandle LocalRotate(SceneObject& object, Quat to, float duration, TweenOptions options = {});
  /// Local scale.
  TweenHandle Scale(SceneObject& object, Vec3 to, float duration, TweenOptions options = {});
  TweenHandle ScaleAxis(SceneObject& object, Axis axis, float to, float duration, TweenOptions options = {});
  /// The target's alpha. When the fadable is an engine Object the fade dies with it.
  TweenHandle Fade(Fadable& target, float to, float duration, TweenOptions options = {});

  // ---- Calls and sequences ---------------------------------------------------------
  /// Calls `call` after `seconds`, and again after each further loop (options.loops).
  /// `call` takes the place of options.onLoopComplete.
  TweenHandle DelayedCall(float seconds, std::function<void()> call, TweenOptions options = {});
  /// A new, empty sequence. Fill it through the builder in the same call that makes it:
  /// once it has played a step it can no longer change.
  SequenceBuilder Sequence(TweenOptions options = {});

  // ---- Control ---------------------------------------------------------------------
  /// True while the tween plays or waits for its delay.
  bool IsActive(TweenHandle tween) const;
  /// Ends the tween (a sequence with everything in it). With complete, a finite tween first jumps
  /// to its end, setting its final value and calling its callbacks; an endless one just ends.
  /// Ended handles are ignored.
  void Kill(TweenHandle tween, bool complete = false);
  /// Kills every tween whose target is `target`, inside sequences too; returns how many.
  int KillTarget(const Object& target, bool complete = false);
  /// Tweens and sequences playing on their own (not counting those inside sequences).
  std::size_t ActiveCount() const;

  void Step(FrameStage stage) override;

 private:
  friend class SequenceBuilder;
  using Node = detail::TweenNode;

  TweenHandle Create(float duration, TweenOptions&& options, const Object* subject,
                     std::unique_ptr<detail::TweenTrack> track, bool sequence = false);
  TweenHandle HandleOf(std::uint32_t slot) const;
  Node* Find(TweenHandle tween);
  const Node* Find(TweenHandle tween) const;

  // Timeline.
  void Goto(Node& node, double position);
  void Render(Node& node, float progress);
  void RenderSequence(Node& sequence, double time);
  void Rewind(Node& sequence);
  bool Alive(Node& node);
  void Finish(Node& node);
  void Release(std::uint32_t slot);
  void Compact();

  // Sequence building (through SequenceBuilder).
  Node* BuildableSequence(TweenHandle sequence);
  void AddToSequence(TweenHandle sequence, double time, bool append, TweenHandle tween);
  void AddCallbackToSequence(TweenHandle sequence, double time, bool append, std::function<void()> callback);
  void AddIntervalToSequence(TweenHandle sequence, double seconds);
  void InsertItem(Node& sequence, detail::SequenceItem item);

  Runtime& runtime_;
  detail::TweenNodePool nodes_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> playing_;  // slots stepped on their own, in creation order
  bool compactNeeded_ = false;          // some playing slot has ended or joined a sequence
};

template <class V>
TweenHandle Tweens::Value(V from, V to, float duration, std::type_identity_t<std::function<void(V)>> setter,
                          TweenOptions options) {
  return Create(duration, std::move(options), nullptr,
                std::make_unique<detail::ValueTrack<V>>(from, to, std::move(setter)));
}

template <class V>
TweenHandle Tweens::To(std::type_identity_t<std::function<V()>> getter,
                       std::type_identity_t<std::function<void(V)>> setter, V to, float duration,
                       TweenOptions options) {
  return Create(duration, std::move(options), nullptr,
                std::make_unique<detail::GetterTrack<V>>(std::move(getter), std::move(setter), to));
}

}  // namespace engine
