// The transform, fade and delayed-call shortcuts of Tweens. Their closures keep
// raw pointers to what they animate: the tween checks that object's liveness
// before every call and dies with it.

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

template <class V>
std::unique_ptr<detail::TweenTrack> Track(std::function<V()> getter, std::function<void(V)> setter, V to) {
  return std::make_unique<detail::GetterTrack<V>>(std::move(getter), std::move(setter), to);
}

}  // namespace

TweenHandle Tweens::Move(SceneObject& object, Vec3 to, float duration, TweenOptions options) {
  Transform* t = &object.GetTransform();
  return Create(duration, std::move(options), &object,
                Track<Vec3>([t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, to));
}

TweenHandle Tweens::LocalMove(SceneObject& object, Vec3 to, float duration, TweenOptions options) {
  Transform* t = &object.GetTransform();
  return Create(duration, std::move(options), &object,
                Track<Vec3>([t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, to));
}

TweenHandle Tweens::Rotate(SceneObject& object, Quat to, float duration, TweenOptions options) {
  Transform* t = &object.GetTransform();
  return Create(duration, std::move(options), &object,
                Track<Quat>([t] { return t->Rotation(); }, [t](Quat q) { t->SetRotation(q); }, to));
}

TweenHandle Tweens::LocalRotate(SceneObject& object, Quat to, float duration, TweenOptions options) {
  Transform* t = &object.GetTransform();
  return Create(duration, std::move(options), &object,
                Track<Quat>([t] { return t->LocalRotation(); }, [t](Quat q) { t->SetLocalRotation(q); }, to));
}

TweenHandle Tweens::Scale(SceneObject& object, Vec3 to, float duration, TweenOptions options) {
  Transform* t = &object.GetTransform();
  return Create(duration, std::move(options), &object,
                Track<Vec3>([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, to));
}

TweenHandle Tweens::MoveAxis(SceneObject& object, Axis axis, float to, float duration, TweenOptions options) {
  return AxisTween(object, TransformProperty::Position, axis, to, duration, std::move(options));
}

TweenHandle Tweens::LocalMoveAxis(SceneObject& object, Axis axis, float to, float duration, TweenOptions options) {
  return AxisTween(object, TransformProperty::LocalPosition, axis, to, duration, std::move(options));
}

TweenHandle Tweens::ScaleAxis(SceneObject& object, Axis axis, float to, float duration, TweenOptions options) {
  return AxisTween(object, TransformProperty::LocalScale, axis, to, duration, std::move(options));
}

// The other two components are read when each value is written, so that other
// code (or other tweens) may move them meanwhile.
TweenHandle Tweens::AxisTween(SceneObject& object, TransformProperty property, Axis axis, float to, float duration,
                              TweenOptions&& options) {
  Transform* t = &object.GetTransform();
  const int i = static_cast<int>(axis);
  auto read = [t, property] {
    switch (property) {
      case TransformProperty::Position: return t->Position();
      case TransformProperty::LocalPosition: return t->LocalPosition();
      case TransformProperty::LocalScale: return t->LocalScale();
    }
    return Vec3(0.0f);
  };
  auto write = [t, property](Vec3 v) {
    switch (property) {
      case TransformProperty::Position: t->SetPosition(v); break;
      case TransformProperty::LocalPosition: t->SetLocalPosition(v); break;
      case TransformProperty::LocalScale: t->SetLocalScale(v); break;
    }
  };
  return Create(duration, std::move(options), &object,
                Track<float>([read, i] { return read()[i]; },
                             [read, write, i](float value) {
                               Vec3 v = read();
                               v[i] = value;
                               write(v);
                             },
                             to));
}

TweenHandle Tweens::Fade(Fadable& target, float to, float duration, TweenOptions options) {
  Fadable* f = &target;
  return Create(duration, std::move(options), dynamic_cast<const Object*>(&target),
                Track<float>([f] { return f->Alpha(); }, [f](float a) { f->SetAlpha(a); }, to));
}

TweenHandle Tweens::DelayedCall(float seconds, std::function<void()> call, TweenOptions options) {
  options.onLoopComplete = std::move(call);
  return Create(seconds, std::move(options), nullptr, nullptr);
}

}  // namespace engine
