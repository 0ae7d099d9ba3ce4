#pragma once
// Base of everything that can die while others still refer to it: scene
// objects, components and data assets. Liveness is tracked in a small shared
// block so that a Ref reads as none the moment its object is destroyed, even
// though the memory is freed later (destroy is deferred to the end of frame).

#include <cstdint>
#include <string>

namespace engine {

namespace detail {
struct LifeBlock {
  std::uint32_t refs = 1;  // the object itself holds one
  bool alive = true;
};
void Retain(LifeBlock* block);
void Release(LifeBlock* block);
}  // namespace detail

class Object {
 public:
  Object();
  /// A copy is a new object with its own identity and liveness.
  Object(const Object& other);
  Object& operator=(const Object& other);
  virtual ~Object();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// False once the object has been destroyed (also before its memory is freed).
  bool IsAlive() const { return life_->alive; }

  detail::LifeBlock* LifeBlockOf() const { return life_; }

 protected:
  /// Marks the object dead; every Ref to it reads as none from now on.
  void MarkDestroyed() { life_->alive = false; }

 private:
  std::string name_;
  detail::LifeBlock* life_;
};

}  // namespace engine
