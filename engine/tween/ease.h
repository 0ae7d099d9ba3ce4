#pragma once
// Easing: pure maps of a tween's progress. Every ease takes 0 to 0 and 1 to 1;
// back and elastic overshoot in between.

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The ease of a tween that names none. Sequences default to Linear instead,
/// so that the times written into them are the times they play at.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased value of progress t; t is clamped to 0..1 first.
float Eased(Ease ease, float t);

}  // namespace engine
