#pragma once
// AnimatorStateInfo: what an animator layer reports about a state it plays.

#include <string_view>

#include "engine/anim/name_hash.h"

namespace engine {

struct AnimatorStateInfo {
  int fullPathHash = 0;   // NameHash("<layer>.<state>")
  int shortNameHash = 0;  // NameHash("<state>")
  /// Time in the state over its length: the whole part counts the loops played (it keeps
  /// growing past 1 on clips that do not loop, which hold their last pose).
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds
  float speed = 0.0f;   // the state's own speed
  bool loop = false;

  /// True when name is the state's short name or its full path.
  bool IsName(std::string_view name) const {
    const int hash = NameHash(name);
    return hash == shortNameHash || hash == fullPathHash;
  }
};

}  // namespace engine
