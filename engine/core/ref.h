#pragma once
// Ref<T>: a weak reference to an engine Object that reads as none once the
// object is destroyed. Game code keeps Refs across frames, never raw pointers.
//
//   Ref<Player> player = ...;
//   if (player) player->Jump();      // liveness check, then use

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object), life_(object ? AsObject(object)->LifeBlockOf() : nullptr) { detail::Retain(life_); }
  Ref(T& object) : Ref(&object) {}
  Ref(const Ref& other) : ptr_(other.ptr_), life_(other.life_) { detail::Retain(life_); }
  Ref(Ref&& other) noexcept : ptr_(other.ptr_), life_(other.life_) {
    other.ptr_ = nullptr;
    other.life_ = nullptr;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.Get()), life_(ptr_ ? other.LifeBlockOf() : nullptr) {
    detail::Retain(life_);
  }
  ~Ref() { detail::Release(life_); }

  Ref& operator=(Ref other) noexcept {
    std::swap(ptr_, other.ptr_);
    std::swap(life_, other.life_);
    return *this;
  }

  /// The object, or nullptr when it was never set or has been destroyed.
  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  void Reset() { *this = Ref(); }

  /// Same object (dead or alive); two empty Refs are equal.
  bool SameAs(const Ref& other) const { return ptr_ == other.ptr_; }
  /// Compares what the Refs read as now: a dead Ref equals none.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  detail::LifeBlock* LifeBlockOf() const { return life_; }

 private:
  static const Object* AsObject(const T* object) { return object; }

  T* ptr_ = nullptr;
  detail::LifeBlock* life_ = nullptr;
};

/// Ref to the same object as U, or none when it is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace engine
