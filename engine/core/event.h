#pragma once
// Events with listeners that have an identity.
//
// A listener is a function bound to a target. Two listeners are equal when they
// name the same target and the same member function, so a listener built anew
// for the same object and method removes (or is refused as a duplicate of) the
// earlier one. Listeners run in the order they were added. Adding or removing
// during a raise takes effect from the next raise: the raise walks a snapshot.
// A listener whose target is an engine Object is skipped and dropped once that
// object is destroyed, so either end's death disconnects.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

namespace detail {
std::uint64_t NextAnonymousListenerKey();
}  // namespace detail

template <class... Args>
class Listener {
 public:
  Listener() = default;

  /// A member function of target: equal to every other binding of the same pair.
  template <class T>
  static Listener Bind(T* target, void (T::*method)(Args...)) {
    Listener l;
    l.target_ = target;
    l.SetKey(method);
    l.fn_ = [target, method](Args... args) { (target->*method)(args...); };
    l.TrackLife(target);
    return l;
  }

  /// A free function: equal to every other listener of the same function.
  static Listener Function(void (*fn)(Args...)) {
    Listener l;
    l.SetKey(fn);
    l.fn_ = fn;
    return l;
  }

  /// A callable owned by target, told apart from target's other callables by key
  /// (any value unique within the target, e.g. the address of a static tag).
  template <class T, class F>
  static Listener Keyed(T* target, const void* key, F&& fn) {
    Listener l;
    l.target_ = target;
    l.SetKey(key);
    l.fn_ = std::forward<F>(fn);
    l.TrackLife(target);
    return l;
  }

  /// An anonymous callable: equal only to copies of itself.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                              !std::is_same_v<std::decay_t<F>, Listener>>>
  Listener(F&& fn) : fn_(std::forward<F>(fn)) {
    SetKey(detail::NextAnonymousListenerKey());
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }

  /// False once a tracked target object has been destroyed.
  bool TargetAlive() const { return !life_ || life_->alive; }

  void operator()(Args... args) const { fn_(args...); }

  friend bool operator==(const Listener& a, const Listener& b) {
    return a.target_ == b.target_ && a.keySize_ == b.keySize_ &&
           std::memcmp(a.key_, b.key_, a.keySize_) == 0;
  }

  Listener(const Listener& other)
      : fn_(other.fn_), target_(other.target_), life_(other.life_), keySize_(other.keySize_) {
    std::memcpy(key_, other.key_, sizeof key_);
    detail::Retain(life_);
  }
  Listener& operator=(Listener other) {
    std::swap(fn_, other.fn_);
    std::swap(target_, other.target_);
    std::swap(life_, other.life_);
    std::swap(keySize_, other.keySize_);
    char tmp[sizeof key_];
    std::memcpy(tmp, key_, sizeof key_);
    std::memcpy(key_, other.key_, sizeof key_);
    std::memcpy(other.key_, tmp, sizeof key_);
    return *this;
  }
  ~Listener() { detail::Release(life_); }

 private:
  template <class K>
  void SetKey(const K& key) {
    static_assert(sizeof(K) <= sizeof key_, "listener key too large");
    std::memset(key_, 0, sizeof key_);
    std::memcpy(key_, &key, sizeof(K));
    keySize_ = sizeof(K);
  }
  template <class T>
  void TrackLife(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      if (target) {
        life_ = static_cast<const Object*>(target)->LifeBlockOf();
        detail::Retain(life_);
      }
    }
  }

  std::function<void(Args...)> fn_;
  const void* target_ = nullptr;
  detail::LifeBlock* life_ = nullptr;
  std::uint8_t keySize_ = 0;
  alignas(8) char key_[16] = {};
};

template <class... Args>
class Event {
 public:
  using ListenerType = Listener<Args...>;

  /// Adds a listener, also when an equal one is already there (it then runs twice).
  void AddListener(ListenerType listener) {
    if (!listener) return;
    Mutable().push_back(std::move(listener));
  }

  /// Removes the first listener equal to this one; does nothing when there is none.
  void RemoveListener(const ListenerType& listener) {
    if (!listeners_) return;
    const auto& current = *listeners_;
    for (std::size_t i = 0; i < current.size(); ++i) {
      if (current[i] == listener) {
        auto& list = Mutable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  bool Contains(const ListenerType& listener) const {
    if (!listeners_) return false;
    for (const auto& l : *listeners_) {
      if (l == listener) return true;
    }
    return false;
  }

  void RemoveAllListeners() { listeners_.reset(); }
  std::size_t ListenerCount() const { return listeners_ ? listeners_->size() : 0; }
  bool HasListeners() const { return ListenerCount() > 0; }

  /// Calls every listener present when the raise began, in the order added.
  void Invoke(Args... args) {
    if (!listeners_ || listeners_->empty()) return;
    const std::shared_ptr<const std::vector<ListenerType>> snapshot = listeners_;
    bool sawDead = false;
    for (const auto& listener : *snapshot) {
      if (!listener.TargetAlive()) {
        sawDead = true;
        continue;
      }
      listener(args...);
    }
    if (sawDead) PruneDead();
  }

 private:
  // Copy-on-write: a raise in progress keeps its own snapshot alive.
  std::vector<ListenerType>& Mutable() {
    if (!listeners_) {
      listeners_ = std::make_shared<std::vector<ListenerType>>();
    } else if (listeners_.use_count() > 1) {
      listeners_ = std::make_shared<std::vector<ListenerType>>(*listeners_);
    }
    return const_cast<std::vector<ListenerType>&>(*listeners_);
  }
  void PruneDead() {
    auto& list = Mutable();
    std::erase_if(list, [](const ListenerType& l) { return !l.TargetAlive(); });
  }

  std::shared_ptr<const std::vector<ListenerType>> listeners_;
};

}  // namespace engine
