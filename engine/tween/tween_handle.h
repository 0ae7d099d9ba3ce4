#pragma once
// TweenHandle: names one tween (or sequence, or delayed call) of a Tweens
// service. A handle is a slot and a generation; it reads as ended once its
// tween has finished, was killed or died with its target, even when the slot
// has been reused since.

#include <cstdint>

namespace engine {

struct TweenHandle {
  std::uint32_t slot = 0;  // slot index + 1; 0 is the none handle
  std::uint32_t generation = 0;

  explicit operator bool() const { return slot != 0; }
  friend bool operator==(TweenHandle, TweenHandle) = default;
};

}  // namespace engine
