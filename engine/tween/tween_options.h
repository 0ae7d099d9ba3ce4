#pragma once
// TweenOptions: everything about a tween beside what it animates. Defaults are
// the values below; name only what differs:
//
//   tweens.LocalMove(content, {0, 0, 0}, 0.2f, {.ease = Ease::OutCubic, .onComplete = [this] { Drop(); }});

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/tween/ease.h"

namespace engine {

class Object;

enum class LoopType : std::uint8_t {
  Restart,  // every loop plays from the start
  Yoyo,     // every second loop plays backwards
};

enum class TweenTime : std::uint8_t {
  Scaled,  // game time: stands still at time scale 0
  Real,    // real time, whatever the time scale
};

struct TweenOptions {
  /// Unset: kDefaultEase for tweens, Linear for sequences (applied to the sequence as a whole).
  std::optional<Ease> ease{};
  /// Seconds before the first loop starts, in the tween's own time. Played once, not per loop.
  float delay = 0.0f;
  /// Number of loops; any negative number loops forever, 0 counts as 1.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  /// Ignored inside a sequence, which drives its tweens with its own time.
  TweenTime time = TweenTime::Scaled;
  /// The tween dies, without callbacks, when this object is destroyed, and KillTarget finds the
  /// tween by it. Transform and fade tweens default to the object they animate (and die with that
  /// object whatever target is named).
  const Object* target = nullptr;

  /// After each step that moved the tween, once per frame at most, after the new value is set
  /// (also in its first frame, when it is set to its start).
  std::function<void()> onUpdate{};
  /// At the end of every loop, the last one included (several times in a step that crosses several).
  std::function<void()> onLoopComplete{};
  /// Once, when the last loop ends (never for endless tweens, nor for killed ones).
  std::function<void()> onComplete{};
};

}  // namespace engine
