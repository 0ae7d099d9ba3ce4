#pragma once
// Fadable: anything with an alpha that a fade tween can drive (a UI graphic, a
// canvas group, a material colour). Implement it on the component that owns
// the alpha: a fade of an engine Object dies with that object.

namespace engine {

class Fadable {
 public:
  virtual ~Fadable() = default;
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
