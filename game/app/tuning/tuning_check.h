#pragma once
// TuningCheck: the load-time checks of the tuning asset. Each fault is one
// error line naming the file and the field; a number that is out of bounds is
// put back to the group's default so the game carries on with a sound value.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/animation_curve.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

class TuningCheck {
 public:
  /// file: the tuning file as error lines name it.
  explicit TuningCheck(std::string file) : file_(std::move(file)) {}

  /// value must be above 0; otherwise it becomes fallback.
  void Positive(std::string_view field, float& value, float fallback);
  /// value must be at least 0; otherwise it becomes fallback.
  void NotNegative(std::string_view field, float& value, float fallback);
  /// value must be at least minimum; otherwise it becomes fallback.
  void AtLeast(std::string_view field, int& value, int minimum, int fallback);
  /// The curve must have keys (callers read its extent and values).
  void HasKeys(std::string_view field, const engine::AnimationCurve& curve);
  /// The list must not be empty and hold no missing template.
  void Templates(std::string_view field, const std::vector<engine::Ref<engine::SceneObject>>& list);

  int Errors() const { return errors_; }

 private:
  void Fail(std::string_view field, std::string_view message);

  std::string file_;
  int errors_ = 0;
};
