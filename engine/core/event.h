#pragma once
// Events with listeners that have an identity.
//
// A listener is a function bound to a target. Two listeners are equal when they
// name the same target and the same member function, so a listener built anew
// for the same object and method removes (or is refused as a duplicate of) the
// earlier one. Listeners run in the order they were added. Adding, removing or
// cutting a connection during a raise takes effect from the next raise: the
// raise walks a snapshot.
// A listener whose target is an engine Object is skipped and dropped once that
// object is destroyed, so either end's death disconnects.
//
// Connect gives a ScopedConnection that the listening side holds instead of
// mirroring AddListener with a hand-written RemoveListener:
//
//   nodePassed = follower->NodePassed().Connect(Listener<...>::Bind(this, &Player::OnNode));
//
// Connecting a listener equal to one already there replaces it, so connecting
// the same target and method again keeps one registration.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/core/scoped_connection.h"

namespace engine {

namespace detail {
std::uint64_t NextAnonymousListenerKey();
}  // namespace detail

template <class... Args>
class Listener {
 public:
  Listener() = default;

  /// A member function of target: equal to every other binding of the same pair.
  /// Binding a null target or method is a bug; it gives an empty listener.
  template <class T>
  static Listener Bind(T* target, void (T::*method)(Args...)) {
    ENGINE_CHECK_OR_RETURN(target != nullptr && method != nullptr, Listener{});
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
  template <class F,
            class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Listener>>>
  Listener(F&& fn) : fn_(std::forward<F>(fn)) {
    SetKey(detail::NextAnonymousListenerKey());
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }

  /// False once a tracked target object has been destroyed.
  bool TargetAlive() const { return !life_ || life_->alive; }

  void operator()(Args... args) const { fn_(args...); }

  friend bool operator==(const Listener& a, const Listener& b) {
    return a.target_ == b.target_ && a.keySize_ == b.keySize_ && std::memcmp(a.key_, b.key_, a.keySize_) == 0;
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

  Event() = default;
  /// A copy is a new event with the listeners of this one, all as if added with
  /// AddListener: the connections stay with the original.
  Event(const Event& other) {
    if (!other.HasListeners()) return;
    auto& list = State().Mutable();
    list = *other.state_->list;
    for (Entry& entry : list) entry.connection = 0;
  }
  /// Replaces the listeners; the connections this event had read as disconnected.
  Event& operator=(const Event& other) {
    if (this != &other) *this = Event(other);
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  /// Adds a listener, also when an equal one is already there (it then runs twice).
  void AddListener(ListenerType listener) {
    if (!listener) return;
    State().Mutable().push_back({std::move(listener), 0});
  }

  /// Adds the listener for as long as the returned connection is held. An equal
  /// listener already there (same target and method) is replaced in its place,
  /// and a connection that held it reads as disconnected from then on. An empty
  /// listener gives an empty connection.
  [[nodiscard]] ScopedConnection Connect(ListenerType listener) {
    if (!listener) return {};
    EventState& state = State();
    const std::uint64_t id = ++state.lastConnection;
    auto& list = state.Mutable();
    const auto equal = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.listener == listener; });
    if (equal != list.end()) {
      *equal = {std::move(listener), id};
    } else {
      list.push_back({std::move(listener), id});
    }
    return ScopedConnection(state_, id);
  }

  /// Removes the first listener equal to this one; does nothing when there is none.
  void RemoveListener(const ListenerType& listener) {
    if (!state_ || !state_->list) return;
    const auto& current = *state_->list;
    for (std::size_t i = 0; i < current.size(); ++i) {
      if (current[i].listener == listener) {
        state_->Erase(i);
        return;
      }
    }
  }

  bool Contains(const ListenerType& listener) const {
    if (!state_ || !state_->list) return false;
    for (const auto& entry : *state_->list) {
      if (entry.listener == listener) return true;
    }
    return false;
  }

  void RemoveAllListeners() {
    if (state_) state_->list.reset();
  }
  std::size_t ListenerCount() const { return state_ && state_->list ? state_->list->size() : 0; }
  bool HasListeners() const { return ListenerCount() > 0; }

  /// Calls every listener present when the raise began, in the order added.
  /// A listener may destroy the event it is called by.
  void Invoke(Args... args) {
    if (!HasListeners()) return;
    const std::shared_ptr<EventState> state = state_;
    const std::shared_ptr<const std::vector<Entry>> snapshot = state->list;
    bool sawDead = false;
    for (const Entry& entry : *snapshot) {
      if (!entry.listener.TargetAlive()) {
        sawDead = true;
        continue;
      }
      entry.listener(args...);
    }
    if (sawDead) state->PruneDead();
  }

 private:
  struct Entry {
    ListenerType listener;
    std::uint64_t connection = 0;  // 0 for a listener added with AddListener
  };

  // Shared with the connections, which reach it through weak pointers, and kept
  // alive by a raise in progress.
  class EventState final : public detail::ConnectionSource {
   public:
    // Copy-on-write: a raise in progress keeps its own snapshot alive.
    std::shared_ptr<const std::vector<Entry>> list;
    std::uint64_t lastConnection = 0;

    std::vector<Entry>& Mutable() {
      if (!list) {
        list = std::make_shared<std::vector<Entry>>();
      } else if (list.use_count() > 1) {
        list = std::make_shared<std::vector<Entry>>(*list);
      }
      return const_cast<std::vector<Entry>&>(*list);
    }
    void Erase(std::size_t index) {
      auto& entries = Mutable();
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void PruneDead() {
      std::erase_if(Mutable(), [](const Entry& e) { return !e.listener.TargetAlive(); });
    }
    bool Holds(std::uint64_t connection) const override { return IndexOf(connection) != kNone; }
    void Cut(std::uint64_t connection) override {
      const std::size_t index = IndexOf(connection);
      if (index != kNone) Erase(index);
    }

   private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t IndexOf(std::uint64_t connection) const {
      if (!list) return kNone;
      for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].connection == connection) return i;
      }
      return kNone;
    }
  };

  EventState& State() {
    if (!state_) state_ = std::make_shared<EventState>();
    return *state_;
  }

  std::shared_ptr<EventState> state_;
};

}  // namespace engine
