#pragma once
// ScopedConnection: a listener's hold on an event, made by Event::Connect.
//
//   ScopedConnection onState = gameState->Connect(Listener<GameState>::Bind(this, &Hud::OnState));
//
// The listener stays on the event while the connection is held. Destroying or
// resetting the connection takes it off; a connection is moved, never copied.
// Either side may die first: once the event is gone the connection reads as
// disconnected and cutting it does nothing.

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

template <class... Args>
class Event;

namespace detail {
/// The shared state of an event, which its connections point at.
class ConnectionSource {
 public:
  virtual bool Holds(std::uint64_t connection) const = 0;
  virtual void Cut(std::uint64_t connection) = 0;

 protected:
  ~ConnectionSource() = default;
};
}  // namespace detail

class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(ScopedConnection&& other) noexcept;
  /// Disconnects what this one held, then takes over other's listener.
  ScopedConnection& operator=(ScopedConnection&& other) noexcept;
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { Reset(); }

  /// Takes the listener off its event; nothing when it is off already.
  void Reset();

  /// False once reset, moved from, replaced by an equal listener, removed, or when the event is gone.
  bool Connected() const;

 private:
  template <class... Args>
  friend class Event;
  ScopedConnection(std::weak_ptr<detail::ConnectionSource> source, std::uint64_t id)
      : source_(std::move(source)), id_(id) {}

  std::weak_ptr<detail::ConnectionSource> source_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
