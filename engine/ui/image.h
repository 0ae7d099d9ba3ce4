#pragma once
// Image: a rectangle of colour, optionally showing a sprite, drawn plain,
// nine-sliced or filled by fillAmount (progress bars, radial timers).
// Animation clips drive "fillAmount" besides the Graphic's colour.

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/image_mesh.h"

namespace engine {

class Sprite;

class Image final : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& t);

  /// Clamped to 0..1 (NaN gives 0).
  void SetFillAmount(float amount);

  void Paint(UiPainter& painter) override;

  int FindAnimatedProperty(std::string_view name) const override;
  float GetAnimatedProperty(int id) const override;
  void SetAnimatedProperty(int id, float value) override;

  /// None: plain colour.
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  /// Sliced: left, bottom, right, top, in the sprite's pixels (= canvas units).
  Vec4 sliceBorder{0.0f};
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1.0f;
  bool fillClockwise = true;

 private:
  std::vector<UiQuad> quads_;  // reused between frames
};

}  // namespace engine
