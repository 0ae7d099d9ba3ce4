/*
 * Moves and ends a listener's hold on an event through a weak pointer and an id, where id 0 means
 * nothing is held.
 */
#include "engine/core/scoped_connection.h"

#include <utility>

namespace engine {

ScopedConnection::ScopedConnection(ScopedConnection&& other) noexcept
    : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept {
  if (this != &other) {
    Reset();
    source_ = std::move(other.source_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void ScopedConnection::Reset() {
  if (id_ == 0) return;
  const std::shared_ptr<detail::ConnectionSource> source = source_.lock();
  source_.reset();
  // Cleared before Cut, which may destroy the listener and what it owns; a nested Reset then
  // returns at once.
  const std::uint64_t id = std::exchange(id_, 0);
  if (source) source->Cut(id);
}

bool ScopedConnection::Connected() const {
  if (id_ == 0) return false;
  const std::shared_ptr<detail::ConnectionSource> source = source_.lock();
  return source && source->Holds(id_);
}

}  // namespace engine
