/*
 * Manages the counted block that records whether an object is alive; it outlives the object for as
 * long as a holder remains.
 */
#include "engine/core/object.h"

namespace engine {
namespace detail {

void Retain(LifeBlock* block) {
  if (block) ++block->refs;
}

void Release(LifeBlock* block) {
  if (block && --block->refs == 0) delete block;
}

std::uint64_t NextAnonymousListenerKey() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace detail

Object::Object() : life_(new detail::LifeBlock) {}

Object::Object(const Object& other) : name_(other.name_), life_(new detail::LifeBlock) {}

Object& Object::operator=(const Object& other) {
  name_ = other.name_;  // identity and liveness stay our own
  return *this;
}

Object::~Object() {
  // Must come before Release, which may free the block; remaining holders then read the object as
  // dead.
  life_->alive = false;
  detail::Release(life_);
}

}  // namespace engine
