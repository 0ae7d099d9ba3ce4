#pragma once
// AnimatedPropertySink: lets clips drive named float properties of a component
// (a material's colour channels, a UI graphic's alpha, ...). Implement it on the
// component; a clip curve whose property is not a transform property or
// "active" goes to the first sink on its object that knows the name.

#include <string_view>

namespace engine {

class AnimatedPropertySink {
 public:
  virtual ~AnimatedPropertySink() = default;
  /// An id for the property, or -1 when this sink has no such property. Asked once, when the animator binds.
  virtual int FindAnimatedProperty(std::string_view name) const = 0;
  /// The value now (the animator keeps it as the property's rest value).
  virtual float GetAnimatedProperty(int id) const = 0;
  virtual void SetAnimatedProperty(int id, float value) = 0;
};

}  // namespace engine
