/*
 * Tests tuning values and reports those that fail. The number checks take the value by reference
 * and overwrite a bad one with the fallback, while the curve and list checks only report. Each
 * failure goes through Fail, which keeps the count that Errors returns.
 */
#include "game/app/tuning/tuning_check.h"

#include "engine/core/log.h"

void TuningCheck::Positive(std::string_view field, float& value, float fallback) {
  // NaN is not greater than 0, so it also ends up at the fallback.
  if (value > 0.0f) return;
  // Logged before the assignment, while value still holds the bad number.
  Fail(field, fmt::format("must be above 0, got {}; using {}", value, fallback));
  value = fallback;
}

void TuningCheck::NotNegative(std::string_view field, float& value, float fallback) {
  if (value >= 0.0f) return;
  Fail(field, fmt::format("must not be negative, got {}; using {}", value, fallback));
  value = fallback;
}

void TuningCheck::AtLeast(std::string_view field, int& value, int minimum, int fallback) {
  if (value >= minimum) return;
  Fail(field, fmt::format("must be at least {}, got {}; using {}", minimum, value, fallback));
  value = fallback;
}

void TuningCheck::HasKeys(std::string_view field, const engine::AnimationCurve& curve) {
  if (curve.Length() == 0) Fail(field, "the curve has no keys");
}

void TuningCheck::Templates(std::string_view field, const std::vector<engine::Ref<engine::SceneObject>>& list) {
  if (list.empty()) {
    Fail(field, "the list is empty");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Each gap counts as its own fault and is named by index, as in level.levelWins[2].
    if (!list[i]) Fail(fmt::format("{}[{}]", field, i), "no template");
  }
}

void TuningCheck::Fail(std::string_view field, std::string_view message) {
  ++errors_;
  engine::Log::Error("{}: field \"{}\" of Variables: {}", file_, field, message);
}
