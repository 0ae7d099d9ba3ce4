#pragma once
// AudioHandle: names one sound the audio kit is playing. Zero is none; a handle
// whose sound has ended reads as not playing, and ids are never reused.

#include <cstdint>

namespace engine {

struct AudioHandle {
  std::uint64_t id = 0;

  explicit operator bool() const { return id != 0; }
  friend bool operator==(AudioHandle, AudioHandle) = default;
};

}  // namespace engine
