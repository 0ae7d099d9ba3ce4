// The transform, fade and delayed-call shortcuts of Tweens. Their tracks keep
// raw pointers to what they animate: the tween checks that object's liveness
// before every step and dies with it.

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace engine {

using detail::AxisTrack;
using detail::PropertyTrack;

// The object goes in as the subject because the track knows only its Transform; the subject is
// what ties the tween's life to the object. The accessors named in Track choose world or local
// space, here world.
TweenHandle Tweens::Move(SceneObject& object, Vec3 to, float duration, TweenOptions options) {
  using Track = PropertyTrack<Transform, Vec3, &Transform::Position, &Transform::SetPosition>;
  return Create(duration, std::move(options), &object, std::make_unique<Track>(object.GetTransform(), to));
}

// The target is in the parent's space, so the object still follows a parent that moves during the
// tween.
TweenHandle Tweens::LocalMove(SceneObject& object, Vec3 to, float duration, TweenOptions options) {
  using Track = PropertyTrack<Transform, Vec3, &Transform::LocalPosition, &Transform::SetLocalPosition>;
  return Create(duration, std::move(options), &object, std::make_unique<Track>(object.GetTransform(), to));
}

// The end is a world rotation, whatever the parent's own rotation is.
TweenHandle Tweens::Rotate(SceneObject& object, Quat to, float duration, TweenOptions options) {
  using Track = PropertyTrack<Transform, Quat, &Transform::Rotation, &Transform::SetRotation>;
  return Create(duration, std::move(options), &object, std::make_unique<Track>(object.GetTransform(), to));
}

TweenHandle Tweens::LocalRotate(SceneObject& object, Quat to, float duration, TweenOptions options) {
  using Track = PropertyTrack<Transform, Quat, &Transform::LocalRotation, &Transform::SetLocalRotation>;
  return Create(duration, std::move(options), &object, std::make_unique<Track>(object.GetTransform(), to));
}

// Relative to the parent's scale: 2 under a parent scaled by 3 shows as 6.
TweenHandle Tweens::Scale(SceneObject& object, Vec3 to, float duration, TweenOptions options) {
  using Track = PropertyTrack<Transform, Vec3, &Transform::LocalScale, &Transform::SetLocalScale>;
  return Create(duration, std::move(options), &object, std::make_unique<Track>(object.GetTransform(), to));
}

TweenHandle Tweens::MoveAxis(SceneObject& object, Axis axis, float to, float duration, TweenOptions options) {
  using Track = AxisTrack<Transform, &Transform::Position, &Transform::SetPosition>;
  // The enum order X, Y, Z gives the track component index 0, 1 or 2, so reordering Axis would
  // animate the wrong component.
  return Create(duration, std::move(options), &object,
                std::make_unique<Track>(object.GetTransform(), static_cast<int>(axis), to));
}

TweenHandle Tweens::LocalMoveAxis(SceneObject& object, Axis axis, float to, float duration, TweenOptions options) {
  using Track = AxisTrack<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition>;
  return Create(duration, std::move(options), &object,
                std::make_unique<Track>(object.GetTransform(), static_cast<int>(axis), to));
}

TweenHandle Tweens::ScaleAxis(SceneObject& object, Axis axis, float to, float duration, TweenOptions options) {
  using Track = AxisTrack<Transform, &Transform::LocalScale, &Transform::SetLocalScale>;
  return Create(duration, std::move(options), &object,
                std::make_unique<Track>(object.GetTransform(), static_cast<int>(axis), to));
}

TweenHandle Tweens::Fade(Fadable& target, float to, float duration, TweenOptions options) {
  using Track = PropertyTrack<Fadable, float, &Fadable::Alpha, &Fadable::SetAlpha>;
  // The cast gives null when the fadable is not an engine Object. The tween then has no subject to
  // watch, so such a target must outlive the fade, or options.target must name an object that dies
  // no later.
  return Create(duration, std::move(options), dynamic_cast<const Object*>(&target),
                std::make_unique<Track>(target, to));
}

TweenHandle Tweens::DelayedCall(float seconds, std::function<void()> call, TweenOptions options) {
  // There is nothing to animate, so the wait is the tween's duration and the call runs as each
  // loop ends: three loops of 0.5 s call at 0.5, 1.0 and 1.5. This overwrites any onLoopComplete
  // the caller set.
  options.onLoopComplete = std::move(call);
  // With no subject, only options.target can tie the call to an object's life.
  return Create(seconds, std::move(options), nullptr, nullptr);
}

}  // namespace engine
