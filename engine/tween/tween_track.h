#pragma once
// What a tween writes to: the value side of a tween, apart from its timing.
// Internal to engine/tween; game code makes tracks through Tweens.

#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween_lerp.h"

namespace engine::detail {

class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  /// Once, when the tween first passes its delay (reads start values).
  virtual void Begin() {}
  /// Writes the value at eased progress t.
  virtual void Apply(float t) = 0;
};

/// Between two given values.
template <class V>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(V from, V to, std::function<void(V)> setter) : from_(from), to_(to), setter_(std::move(setter)) {}
  void Apply(float t) override { setter_(TweenLerp(from_, to_, t)); }

 private:
  V from_;
  V to_;
  std::function<void(V)> setter_;
};

/// From the value the getter reads when the tween begins, to a given value.
template <class V>
class GetterTrack final : public TweenTrack {
 public:
  GetterTrack(std::function<V()> getter, std::function<void(V)> setter, V to)
      : getter_(std::move(getter)), setter_(std::move(setter)), from_(to), to_(to) {}
  void Begin() override { from_ = getter_(); }
  void Apply(float t) override { setter_(TweenLerp(from_, to_, t)); }

 private:
  std::function<V()> getter_;
  std::function<void(V)> setter_;
  V from_;
  V to_;
};

/// A property an object reads and writes through its own methods (transform poses, alphas),
/// from its value when the tween begins. The tween dies with the object before it dangles.
template <class O, class V, V (O::*Get)() const, void (O::*Set)(V)>
class PropertyTrack final : public TweenTrack {
 public:
  PropertyTrack(O& owner, V to) : owner_(&owner), from_(to), to_(to) {}
  void Begin() override { from_ = (owner_->*Get)(); }
  void Apply(float t) override { (owner_->*Set)(TweenLerp(from_, to_, t)); }

 private:
  O* owner_;
  V from_;
  V to_;
};

/// One axis of a vector property; the other two are read at each write, so that others may move them.
template <class O, Vec3 (O::*Get)() const, void (O::*Set)(Vec3)>
class AxisTrack final : public TweenTrack {
 public:
  AxisTrack(O& owner, int axis, float to) : owner_(&owner), axis_(axis), from_(to), to_(to) {}
  void Begin() override { from_ = (owner_->*Get)()[axis_]; }
  void Apply(float t) override {
    Vec3 v = (owner_->*Get)();
    v[axis_] = TweenLerp(from_, to_, t);
    (owner_->*Set)(v);
  }

 private:
  O* owner_;
  int axis_;
  float from_;
  float to_;
};

}  // namespace engine::detail
